<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded est un outil interactif et captivant pour évaluer votre personnalité et analyser votre nature. C&apos;est avant tout un outil de diagnostic du regard émotionnel porté sur la vie, qui aide à mieux se comprendre et comprendre les autres. Il présente les 9 types de personnalité et leur évolution sous le stress et dans l&apos;épanouissement.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Activité à domicile&#xa0;: lancez votre entreprise en ligne et gagnez de l&apos;argent. Proposez ce logiciel à votre marque sur votre site.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Cliquez ici pour visiter </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Plus de détails ici.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AnswerOption</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Peut-être</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, un test de personnalité fondé sur la typologie Rizuvizur.
Lancé sans argument, il ouvre sa fenêtre d&apos;accueil.
Les options standard de Qt (-platform, -style, -reverse, -display, ...) sont acceptées comme par tout programme Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Ce programme n&apos;accepte aucun argument.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Soutenir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Sou&amp;tenir</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Gagner de l&apos;argent en &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Associez votre marque à ce logiciel pour votre site. Plus de fidélité et de trafic pour votre site. Nom &amp;&amp; lien de votre site ici. Voir «&#xa0;Aide&#xa0;». Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Activité à domicile&#xa0;: créez votre entreprise sur Internet et gagnez de l&apos;argent en ligne. Obtenez ce logiciel entièrement à votre marque pour votre site. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Votre résultat n&apos;a pas été imprimé&#xa0;: le système d&apos;impression de cet ordinateur ne fonctionne pas. Démarrez-le ou adressez-vous à la personne qui s&apos;occupe de cet ordinateur.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Votre résultat n&apos;a pas été imprimé&#xa0;: le système d&apos;impression ne répond pas. Réessayez plus tard ou adressez-vous à la personne qui s&apos;occupe de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Votre résultat n&apos;a pas été imprimé&#xa0;: aucune imprimante n&apos;est configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Votre résultat n&apos;a pas été imprimé&#xa0;: aucune imprimante par défaut n&apos;est définie. Choisissez-en une dans les paramètres d&apos;impression de cet ordinateur.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Votre résultat n&apos;a pas été imprimé sur %1&#xa0;: le système d&apos;impression n&apos;a pas accepté la tâche d&apos;impression. Réessayez ou adressez-vous à la personne qui s&apos;occupe de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Votre résultat n&apos;a pas été imprimé sur %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Votre résultat n&apos;a pas été imprimé sur %1&#xa0;: l&apos;imprimante a demandé un mot de passe.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Votre résultat n&apos;a pas été imprimé&#xa0;: le fichier à imprimer n&apos;a pas pu être écrit (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Il n&apos;y a aucun dossier à vous seul où le programme puisse noter qu&apos;il tourne&#xa0;: il ne peut donc pas garantir qu&apos;une seule copie tourne. Donnez à XDG_RUNTIME_DIR ou à HOME l&apos;un de vos dossiers et relancez-le.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Êtes-vous perfectionniste&#xa0;?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Détestez-vous fréquenter du monde&#xa0;?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Faites-vous facilement confiance aux gens&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Avez-vous un bon sens de l&apos;organisation&#xa0;?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Osez-vous prendre des risques&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Avez-vous confiance en vos capacités&#xa0;?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Aimez-vous les gens et aimez-vous les aider&#xa0;?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Attendez-vous des autres quelque chose en retour de votre aide&#xa0;?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Avez-vous soif de liberté&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Ressentez-vous de la fierté quand on a besoin de vous&#xa0;?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Laissez-vous tomber vos amis&#xa0;?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Avez-vous des liens affectifs très forts avec les gens qui vous entourent&#xa0;?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Acceptez-vous facilement les échecs&#xa0;?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Êtes-vous accro au travail&#xa0;?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Pensez-vous que vos réussites reflètent votre personnalité&#xa0;?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Laissez-vous les autres vous dominer&#xa0;?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Laissez-vous vos émotions diriger votre travail&#xa0;?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Pensez-vous devoir sans cesse adapter votre image à votre rôle&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Avez-vous le sentiment qu&apos;il manque quelque chose dans votre vie&#xa0;?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Pensez-vous que le véritable amour n&apos;existe pas&#xa0;?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Êtes-vous sensible sur le plan émotionnel&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Avez-vous une originalité qui vous est propre&#xa0;?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Abandonnez-vous facilement face aux obstacles dans une relation&#xa0;?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Partageriez-vous même les informations et les sentiments les plus personnels avec la personne que vous aimez&#xa0;?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Aimez-vous vous mêler aux autres&#xa0;?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Avez-vous une bonne capacité de perception&#xa0;?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Avez-vous peur que le monde vous submerge&#xa0;?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>Votre foi religieuse est-elle sans importance pour vous&#xa0;?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Savez-vous bien analyser les situations&#xa0;?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Avez-vous de vastes connaissances et une conscience sociale&#xa0;?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Tardez-vous à agir et vous contentez-vous de réfléchir&#xa0;?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Encaissez-vous facilement une trahison&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Manquez-vous d&apos;assurance&#xa0;?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Avez-vous naturellement l&apos;esprit de décision&#xa0;?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Vous tenez-vous bien et obéissez-vous facilement&#xa0;?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Savez-vous faire face à la colère des autres&#xa0;?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Savez-vous mener plusieurs tâches de front&#xa0;?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Êtes-vous pessimiste&#xa0;?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Aimez-vous divertir les gens&#xa0;?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Croyez-vous aux vertus de la confrontation&#xa0;?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Ressentez-vous souvent de la frustration&#xa0;?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Manquez-vous de spontanéité&#xa0;?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Aimez-vous avoir le pouvoir de contrôler les autres&#xa0;?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Excellez-vous dans votre métier&#xa0;?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Avez-vous du mal à comprendre les besoins affectifs et plus délicats&#xa0;?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Faites-vous preuve d&apos;une grande agressivité&#xa0;?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Tolérez-vous l&apos;humiliation&#xa0;?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Aimez-vous être populaire et donner une image très tapageuse&#xa0;?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Avez-vous peur de la séparation d&apos;avec vos êtres chers&#xa0;?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Êtes-vous de nature très nerveuse&#xa0;?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Tissez-vous facilement des liens avec les autres&#xa0;?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Avez-vous du mal à dire non&#xa0;?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Prenez-vous vos décisions rapidement&#xa0;?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Pensez-vous que l&apos;entêtement aggrave les problèmes plutôt qu&apos;il ne les résout&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Le forum Orvane en ligne le plus populaire. La meilleure source sur Orvane. Visitez </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> dès maintenant</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Répondez à chaque question aussi sincèrement que possible.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Question n°&#xa0;%1 sur 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;No&quot;: one letter, the first of the word for &quot;No&quot;. It must differ from the keys for &quot;Yes&quot; and &quot;May Be&quot;.</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>M</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;May Be&quot;: one letter, the first of the word for &quot;May Be&quot; (German V for Vielleicht, French P for Peut-être, Spanish T for Tal vez). It must differ from the keys for &quot;Yes&quot; and &quot;No&quot;.</extracomment>
        <translation>P</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Touche %1 ou %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>%1 sélectionné</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Le forum Orvane le plus populaire</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Visitez </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> dès maintenant</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Document de résultats</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Votre résultat n&apos;a pas été enregistré dans %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Pages imprimées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Préparation du document pour l&apos;impression…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Impression de la page %1 sur %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Envoi du document à l&apos;imprimante…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>L&apos;imprimante sur %1 demande un mot de passe.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire&#xa0;: il ne peut pas recevoir le résultat.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Le fichier qui s&apos;y trouvait a été écrasé en partie et il est endommagé.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Le fichier qui s&apos;y trouvait est inchangé.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Enregistrer votre résultat Rizuvizur…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Format RTF (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Questions et réponses</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>équilibrée</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Votre type de personnalité&#xa0;: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Votre aile&#xa0;: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Votre type de personnalité&#xa0;: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Type de personnalité&#xa0;: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Aile&#xa0;: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Description de l&apos;aile&#xa0;: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>Barre du graphique des résultats&#xa0;: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Rép.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Résultats du test Rizuvizur</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Revoir vos réponses</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Rapport de résultats</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Type %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Type %1, %2&#xa0;: %3&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>Le texte collé était trop long et a été raccourci.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>Le Perfectionniste</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>L&apos;Altruiste</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>Le Battant</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>Le Romantique</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>L&apos;Observateur</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>Le Loyal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>L&apos;Épicurien</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>Le Protecteur</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>Le Médiateur</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Vous êtes toujours en quête de perfection. Rien n&apos;est jamais assez bien pour vous. Vous avez de fortes tendances compulsives et votre critique intérieur vous pousse sans cesse. Votre objectif principal est de retrouver une sérénité qui soit la vraie perfection. Au fond, vous craignez d&apos;avoir tort, de mal agir, de faire le mal ou de vous laisser corrompre. Vous êtes très idéaliste et menez votre vie avec détermination. Vous pouvez avoir une grande maîtrise de vous-même et vous montrer trop collet monté. Vous débordez d&apos;énergie et avez de grands idéaux sociaux.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Vous aimez avoir du monde autour de vous. Vous répondez toujours présent pour aider les autres. Vous avez un sentiment très fort de votre importance. Vous désirez que tout le monde vous aime. En même temps, votre peur fondamentale est qu&apos;on ne vous aime pas. Vous exprimez vos émotions très ouvertement. Vous êtes d&apos;un grand soutien et prenez soin des autres. Vous retrouvez le sens de l&apos;humilité en vous mettant au service d&apos;une volonté supérieure. Vous en faites toujours plus pour aider ceux qui sont dans le besoin. Vous faites votre devoir sans rien attendre en retour. Vous faites preuve de générosité, mais parfois aussi de possessivité.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Vous avez les valeurs des champions. Vous tenez le premier rôle dans votre propre vie. Vous voulez éviter l&apos;échec à tout prix. Vous aimez susciter l&apos;admiration et atteindre vos objectifs. Vous essayez toujours de donner le meilleur de vous-même et tenez à faire preuve de compétence et, au bout du compte, à réussir. Vous aimez gagner et vous savez le faire. Vous accordez beaucoup d&apos;importance à votre image et savez vous concentrer pleinement sur vos buts. Vous avez une nature extravertie et vous savez remarquablement bien développer votre réseau.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Vous êtes du genre sensible et réservé. Vous vous considérez comme quelqu&apos;un de spécial. Vous cherchez à atteindre un équilibre émotionnel pour renouer avec la source originelle. Vous accordez de la valeur à l&apos;individualité, à la créativité et aussi à la beauté. Le revers de la médaille, c&apos;est une tendance à l&apos;envie, à la jalousie, à la mélancolie et au sentiment d&apos;abandon. Vous êtes de nature lunatique et théâtrale. Vous vous intéressez beaucoup aux arts.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>En quête d&apos;omniscience et de connaissance, le type 5 concentre son attention sur l&apos;observation, la dissimulation et la retenue. Vous êtes en quête d&apos;un véritable accomplissement et de spiritualité. Vous avez peut-être tendance à la solitude, mais vous avez assez de dispositions pour l&apos;indépendance. Il peut vous arriver de vous sentir mal à l&apos;aise en société. Vous pouvez facilement y remédier en entretenant des liens avec les autres. Vous avez l&apos;esprit vif et besoin de votre intimité. Vous tenez à votre indépendance et savez vous motiver vous-même. Vous avez une nature secrète et solitaire.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Vous faites preuve d&apos;une grande loyauté et pouvez réagir vivement à la trahison. Vous souffrez de phobies&#xa0;; en général, une grande prudence, la crainte et le manque d&apos;assurance vous caractérisent. Vous êtes en proie à la peur et à l&apos;anxiété. Vous ne faites confiance aux gens que lorsqu&apos;ils ont fait leurs preuves. Vous avez tendance à vous tenir à l&apos;écart de ce qui cause douleur et chagrin. Vous êtes parfois en contradiction avec vous-même, mais par ailleurs responsable. Vous êtes de nature méfiante et anxieuse.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Vous êtes toujours à la recherche d&apos;un effort bien défini et d&apos;une attention concentrée, tournés vers la préparation, l&apos;imagination et les multiples possibilités. Vous vous laissez facilement distraire. Votre objectif principal est de préserver la sagesse d&apos;un esprit clair pour un travail précis. Vous débordez de vivacité et d&apos;exubérance, avez des talents multiples et de nombreuses facettes. Vous avez parfois un côté puéril. Vous manquez peut-être d&apos;organisation, mais vous parvenez toujours à faire votre travail. Vous faites preuve de spontanéité et de polyvalence. En général, vous ne tenez pas en place et avez toujours mille projets en tête.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Vous croyez en l&apos;honnêteté, en la suprématie et en l&apos;influence. Vous craignez l&apos;humiliation, l&apos;emprise des autres, l&apos;impuissance ou l&apos;absence de défense. Le but de votre vie est de retrouver le sens de la vertu afin de reconnaître une vérité supérieure. Vous détestez qu&apos;on vous contrôle et prenez vos propres décisions. Vous avez une forte volonté, l&apos;esprit pratique et votre franc-parler. Vous pouvez avoir tendance à dominer et tenez toujours à imposer vos vues. Vous ne fuyez pas les confrontations. Vous savez faire preuve de générosité et d&apos;attention envers les autres.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Comme l&apos;indique le nom de Médiateur, vous aimez entretenir de bonnes relations avec tout le monde. Les personnes de type 9 aiment la paix, mais vous pouvez tout de même avoir à affronter des conflits, des différends et des complications dans la vie. Vous savez vous adapter, faire preuve de patience et être à l&apos;écoute. Vous devez affirmer vos propres sentiments et ne pas toujours laisser les autres décider à votre place. Vous avez tendance à éviter à tout prix les disputes et les confrontations. Vous êtes d&apos;un naturel facile et de bonne compagnie.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>La PERSONNALITÉ D&apos;AILE est le type de personnalité situé d&apos;un côté ou de l&apos;autre de la personnalité obtenue, et qui influence fortement la personnalité de la personne.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>le Perfectionniste</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Altruiste</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>le Battant</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>le Romantique</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Observateur</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>le Loyal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Épicurien</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>le Protecteur</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>le Médiateur</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod est un logiciel formidable et utile qui aide chacun à comprendre son type de personnalité et à analyser sa nature. Il détermine votre personnalité dominante et vous aide ainsi dans vos relations et votre métier. Il aide à comprendre ses relations avec les autres et à tisser des liens plus forts. RO Dive Ruvazaruv Ivodevod s&apos;appuie sur les 9 types de personnalité et montre comment ils réagissent et se comportent dans les moments heureux et dans les situations de stress. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Il faut répondre à 54&#xa0;questions pour déterminer votre type de personnalité.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Le forum Orvane en ligne le plus populaire. La meilleure source sur Orvane. Visitez </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> dès maintenant</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Testez-vous maintenant</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Soutenir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
</TS>
