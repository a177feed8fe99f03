<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded ist ein interaktives, spannendes Werkzeug, um Ihre Persönlichkeit einzuschätzen und Ihr Wesen zu analysieren. Es dient vor allem der Diagnose der emotionalen Lebenshaltung und hilft, sich und andere besser zu verstehen. Es zeigt die 9 Persönlichkeitstypen und wie sie sich unter Stress und in guten Zeiten verhalten.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Internetgeschäft und verdienen Sie online Geld. Diese Software gibt es ganz unter Ihrer Marke.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Besuchen Sie uns auf </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier klicken für Details.</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Vielleicht</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, ein Persönlichkeitstest nach der Rizuvizur-Typologie.
Ohne Argumente gestartet, öffnet es sein Begrüßungsfenster.
Die Standardoptionen von Qt (-platform, -style, -reverse, -display, ...) werden wie von jedem Qt-Programm angenommen.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Dieses Programm nimmt keine Argumente an.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Neuer Test</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Spend&amp;en</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>S&amp;penden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Info zur Software</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Versehen Sie diese Software mit Ihrer Marke. Mehr Treue und Besucher für Ihre Website. Name &amp;&amp; Link Ihrer Website hier. Details unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Starten Sie Ihr Internetgeschäft und verdienen Sie online Geld. Diese Software gibt es unter Ihrer Marke. Hier klicken für Details.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Ihr Ergebnis wurde nicht gedruckt: Das Drucksystem dieses Computers läuft nicht. Starten Sie es oder fragen Sie die Person, die diesen Computer betreut.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Ihr Ergebnis wurde nicht gedruckt: Das Drucksystem antwortet nicht. Versuchen Sie es später noch einmal oder fragen Sie die Person, die den Drucker betreut.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Ihr Ergebnis wurde nicht gedruckt: Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Ihr Ergebnis wurde nicht gedruckt: Es ist kein Standarddrucker festgelegt. Wählen Sie einen in den Druckereinstellungen dieses Computers aus.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Ihr Ergebnis wurde nicht auf %1 gedruckt: Das Drucksystem hat den Auftrag nicht angenommen. Versuchen Sie es noch einmal oder fragen Sie die Person, die den Drucker betreut.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Ihr Ergebnis wurde nicht auf %1 gedruckt.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Ihr Ergebnis wurde nicht auf %1 gedruckt: Der Drucker hat ein Passwort verlangt.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Ihr Ergebnis wurde nicht gedruckt: Die zu druckende Datei konnte nicht geschrieben werden (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Die Anwendung wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Es gibt keinen Ordner, der nur Ihnen gehört, in dem das Programm vermerken kann, dass es läuft; daher kann es nicht sicherstellen, dass nur eine Kopie läuft. Setzen Sie XDG_RUNTIME_DIR oder HOME auf einen Ihrer Ordner und starten Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Symbolischer Link</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Sind Sie perfektionistisch?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Hassen Sie es, unter Leute zu gehen?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Vertrauen Sie anderen Menschen leicht?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Haben Sie ein gutes Organisationstalent?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Sind Sie bereit, Risiken einzugehen?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Vertrauen Sie auf Ihre Fähigkeiten?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Lieben Sie die Menschen und helfen Sie ihnen gern?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Erwarten Sie von anderen eine Gegenleistung für Ihre Hilfe?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Sehnen Sie sich nach Freiheit?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Sind Sie stolz darauf, gebraucht zu werden?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Lassen Sie Ihre Freunde im Stich?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Sind Sie den Menschen in Ihrem Umfeld emotional eng verbunden?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Können Sie Misserfolge leicht hinnehmen?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Sind Sie arbeitssüchtig?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Glauben Sie, dass Ihre Leistungen Ihre Persönlichkeit widerspiegeln?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Lassen Sie sich von anderen dominieren?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Lassen Sie Ihre Arbeit von Ihren Gefühlen bestimmen?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Glauben Sie, dass Sie Ihr Image immer wieder Ihrer jeweiligen Rolle anpassen müssen?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Haben Sie das Gefühl, dass in Ihrem Leben etwas fehlt?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Glauben Sie, dass es wahre Liebe nicht gibt?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Sind Sie emotional empfindsam?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Sind Sie auf Ihre ganz eigene Art originell?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Geben Sie schnell auf, wenn Sie in einer Beziehung auf Hindernisse stoßen?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Würden Sie selbst Ihre persönlichsten Informationen und Gefühle mit Ihrem Partner oder Ihrer Partnerin teilen?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Mischen Sie sich gern unter die Leute?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Haben Sie eine gute Wahrnehmungsgabe?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Haben Sie Angst, von der Welt überwältigt zu werden?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>Ist Ihnen Ihr religiöser Glaube unwichtig?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Können Sie Situationen gut analysieren?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Verfügen Sie über breites Wissen und gesellschaftliches Bewusstsein?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Zögern Sie das Handeln hinaus und denken nur immer weiter nach?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Können Sie Verrat leicht verkraften?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Fühlen Sie sich unsicher?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Sind Sie von Natur aus entscheidungsfreudig?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Sind Sie wohlerzogen und gehorsam?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Können Sie der Wut anderer standhalten?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Können Sie mehrere Aufgaben gleichzeitig bewältigen?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Sind Sie pessimistisch?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Unterhalten Sie gern andere Menschen?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Halten Sie viel von Konfrontationen?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Sind Sie oft frustriert?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Fehlt es Ihnen an Spontaneität?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Gefällt Ihnen die Macht, andere zu kontrollieren?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Beherrschen Sie Ihr Fach meisterhaft?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Fällt es Ihnen schwer, emotionale und zartere Bedürfnisse zu verstehen?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Sind Sie sehr aggressiv?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Ertragen Sie Demütigungen?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Mögen Sie es, beliebt zu sein und sehr auffällig aufzutreten?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Haben Sie Angst, von Ihren Liebsten getrennt zu werden?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Sind Sie von Natur aus sehr nervös?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Bauen Sie leicht eine Bindung zu anderen Menschen auf?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Fällt es Ihnen schwer, Nein zu sagen?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Treffen Sie Entscheidungen schnell?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Haben Sie das Gefühl, dass Sturheit Probleme eher vergrößert als löst?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Das beliebteste Online-Forum zu Orvane. Die beste Quelle für alles rund um Orvane. Besuchen Sie </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> noch heute</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Beantworten Sie jede Frage so ehrlich wie möglich.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Nach Software-&amp;Updates suchen</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Frage Nr. %1 von 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>J</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Taste %1 oder %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Das beliebteste Orvane-Forum im Netz</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Jetzt </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> besuchen</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Ergebnisdokument</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Ihr Ergebnis wurde nicht in %1 gespeichert.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckvorgang</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Gedruckte Seiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Das Dokument wird für den Druck vorbereitet …</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Seite %1 von %2 wird gedruckt …</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Das Dokument wird an den Drucker gesendet …</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>Der Drucker auf %1 verlangt ein Passwort.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Dies ist keine gewöhnliche Datei, daher kann sie das Ergebnis nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Die Datei, die dort war, wurde teilweise überschrieben und ist beschädigt.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Die Datei, die dort war, ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Ihr Rizuvizur-Ergebnis speichern …</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich-Text-Format (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Fragen und Antworten</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>ausgeglichen</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Ihr Persönlichkeitstyp: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Ihr Flügel: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Ihr Persönlichkeitstyp: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Persönlichkeitstyp: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Flügel: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Beschreibung des Flügels: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>Typ %1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>Balken des Ergebnisdiagramms: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Antw.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Ergebnisse des Rizuvizur-Tests</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Ihre Antworten im Überblick</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Ergebnisbericht</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Typ %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Typ %1, %2: %3&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>Der eingefügte Text war zu lang und wurde gekürzt.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>Der Perfektionist</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>Der Helfer</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>Der Macher</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>Der Romantiker</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>Der Beobachter</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>Der Loyale</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>Der Genießer</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>Der Beschützer</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>Der Vermittler</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Sie sind ständig auf der Suche nach Perfektion. Nichts ist Ihnen je gut genug. Sie sind sehr zwanghaft und werden von Ihrem inneren Kritiker angetrieben. Ihr wichtigstes Ziel ist es, zu innerer Gelassenheit als wahrer Vollkommenheit zurückzufinden. Insgeheim fürchten Sie, im Unrecht, schlecht, böse oder bestechlich zu sein. Sie sind sehr idealistisch und gehen zielstrebig durchs Leben. Sie sind womöglich sehr beherrscht und allzu korrekt und steif. Sie sind voller Energie und haben hohe soziale Ideale.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Sie sind gern mit Menschen zusammen. Sie sind immer bereit, anderen zu helfen. Sie haben ein ausgeprägtes Gefühl der eigenen Wichtigkeit. Sie möchten von allen geliebt werden. Zugleich ist Ihre Grundangst, nicht geliebt zu werden. Sie zeigen Ihre Gefühle sehr offen. Sie unterstützen andere und kümmern sich um Menschen. Im Dienst an einem höheren Willen finden Sie zu Ihrer Demut zurück. Um Menschen in Not zu helfen, tun Sie mehr als nötig. Sie tun Ihre Pflicht, ohne eine Gegenleistung zu erwarten. Sie sind großzügig, können aber besitzergreifend sein.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Sie haben die Werte eines Champions. Im Leben spielen Sie ganz vorne mit. Misserfolge möchten Sie um jeden Preis vermeiden. Sie werden gern bewundert und erreichen Ihre Ziele. Sie geben stets Ihr Bestes und möchten kompetent und am Ende erfolgreich sein. Sie gewinnen gern und sind gut darin. Sie achten sehr auf Ihr Image und sind äußerst fokussiert. Sie sind extrovertiert und können hervorragend Kontakte knüpfen.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Sie sind ein sensibler, zurückgezogener Mensch. Sie halten sich für etwas Besonderes. Sie streben nach emotionalem Gleichgewicht, um sich wieder mit dem Ursprung zu verbinden. Sie schätzen Individualität, Kreativität und auch Schönheit. Die Kehrseite: Sie sind womöglich neidisch und eifersüchtig und neigen zu Melancholie und dem Gefühl, verlassen zu sein. Sie sind von Natur aus launenhaft und dramatisch. Sie interessieren sich sehr für die Kunst.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>Auf der Suche nach Allwissenheit und Erkenntnis richtet der Typ 5 seine Aufmerksamkeit auf das Beobachten, Verbergen und Zurückhalten. Sie suchen nach wahrer Verwirklichung und Spiritualität. Sie neigen vielleicht zur Einsamkeit, haben aber genug Anlagen, um unabhängig zu sein. Manchmal fühlen Sie sich im Umgang mit anderen unbeholfen. Das lässt sich leicht überwinden, indem Sie Kontakte nach außen pflegen. Sie haben einen scharfen Verstand und brauchen Ihre Privatsphäre. Sie sind unabhängig und motivieren sich selbst. Sie sind verschwiegen und leben zurückgezogen.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Sie sind sehr loyal und reagieren womöglich heftig auf Verrat. Sie leiden unter Phobien und sind im Allgemeinen sehr vorsichtig, ängstlich und unsicher. Sie leiden unter Furcht und Ängsten. Sie vertrauen Menschen erst, wenn diese sich bewährt haben. Sie halten sich gern von Dingen fern, die Schmerz und Kummer bereiten. Manchmal widersprechen Sie sich selbst, sind aber ansonsten verantwortungsbewusst. Sie sind von Natur aus misstrauisch und besorgt.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Sie suchen stets nach klarem Einsatz und gebündelter Aufmerksamkeit, die in Planung, Fantasie und vielfältige Möglichkeiten fließen. Sie lassen sich leicht ablenken. Ihr wichtigstes Ziel ist es, sich die Weisheit eines klaren Kopfes für präzise Arbeit zu bewahren. Sie sind äußerst lebhaft, überschwänglich, vielseitig begabt und facettenreich. Manchmal sind Sie vielleicht kindisch. Sie sind womöglich nicht gut organisiert, schaffen Ihre Arbeit aber immer. Sie sind spontan und wandlungsfähig. Sie sind meist rastlos und stecken immer voller Pläne.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Sie glauben an faires Handeln, Überlegenheit und Einfluss. Sie fürchten, gedemütigt, kontrolliert, machtlos oder wehrlos zu sein. Ihr Lebensziel ist es, Ihren Sinn für Tugend zurückzugewinnen, um eine höhere Wahrheit anzuerkennen. Sie hassen es, kontrolliert zu werden, und treffen Ihre Entscheidungen selbst. Sie sind willensstark, praktisch veranlagt und direkt. Sie können dominant sein und wollen immer Ihren Willen durchsetzen. Konfrontationen gehen Sie nicht aus dem Weg. Sie können großzügig und fürsorglich sein.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Wie der Name schon sagt, pflegen Sie gern gute Beziehungen zu allen. Menschen vom Typ 9 lieben zwar den Frieden, doch auch Sie müssen sich im Leben Konflikten, Streitigkeiten und Schwierigkeiten stellen. Sie sind anpassungsfähig, geduldig und können gut zuhören. Sie müssen lernen, Ihre eigenen Gefühle zu vertreten und nicht immer andere für sich entscheiden zu lassen. Streit und Konfrontationen vermeiden Sie nach Möglichkeit um jeden Preis. Sie sind unkompliziert und angenehme Gesellschaft.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>Die FLÜGELPERSÖNLICHKEIT ist der Persönlichkeitstyp, der auf einer der beiden Seiten der ermittelten Persönlichkeit liegt und die Persönlichkeit des Menschen stark beeinflusst.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>der Perfektionist</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>der Helfer</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>der Macher</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>der Romantiker</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>der Beobachter</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>der Loyale</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>der Genießer</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>der Beschützer</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>der Vermittler</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Für diese Software ist möglicherweise ein Update verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Möchten Sie nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod ist eine wunderbare, sinnvolle Software, die Menschen hilft, ihren Persönlichkeitstyp zu verstehen und ihr Wesen zu analysieren. Sie ermittelt Ihre vorherrschende Persönlichkeit und hilft Ihnen so im Umgang mit anderen und im Beruf. Sie hilft, die Beziehungen zu anderen zu verstehen, und stärkt so die Bindungen zwischen Menschen. RO Dive Ruvazaruv Ivodevod nutzt die 9 Persönlichkeitstypen und zeigt, wie diese in glücklichen und stressigen Situationen reagieren und sich verhalten. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Beantworten Sie 54 Fragen, damit Ihr Persönlichkeitstyp erkannt werden kann.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Das beliebteste Online-Forum zu Orvane. Die beste Quelle für alles rund um Orvane. Besuchen Sie </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> noch heute</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Testen Sie sich jetzt</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
</TS>
