<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded is een interactief en boeiend hulpmiddel om je persoonlijkheid te beoordelen en je aard te analyseren. Het is vooral een diagnostisch hulpmiddel voor je emotionele en expressieve kijk op het leven, waarmee je jezelf en anderen beter leert begrijpen. Het brengt de 9 persoonlijkheidstypen in kaart en laat zien hoe deze typen zich ontwikkelen onder stress en in tijden van groei.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Ondernemen vanuit huis: start je eigen internetbedrijf en verdien online geld. Deze software in de huisstijl van je website.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Klik hier voor </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Klik hier voor meer info.</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Misschien</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, een persoonlijkheidstest volgens de Rizuvizur-typologie.
Zonder argumenten gestart, opent het zijn welkomstvenster.
De standaardopties van Qt (-platform, -style, -reverse, -display, ...) worden aanvaard zoals door elk Qt-programma.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Dit programma aanvaardt geen argumenten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Onverwacht argument &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Nieuwe test</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>D&amp;oneren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Op&amp;slaan als</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online hulp</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Bezoek onze website</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;geld verdienen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Over de &amp;software</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Zet deze software in de huisstijl van je site. Meer trouwe bezoekers en verkeer. Hier de naam &amp;&amp; link van je site. Zie “Help” voor details. Klik hier voor meer info.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Ondernemen vanuit huis: start je eigen internetbedrijf en verdien online geld. Deze software in de huisstijl van je website. Klik hier voor meer info.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Je resultaat is niet afgedrukt: het afdruksysteem van deze computer is niet actief. Start het, of vraag het aan degene die deze computer beheert.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Je resultaat is niet afgedrukt: het afdruksysteem reageert niet. Probeer het later opnieuw, of vraag het aan degene die de printer beheert.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Je resultaat is niet afgedrukt: er is op deze computer geen printer ingesteld.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Je resultaat is niet afgedrukt: er is geen standaardprinter gekozen. Kies er een in de printerinstellingen van deze computer.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Je resultaat is niet afgedrukt op %1: het afdruksysteem heeft de opdracht niet aangenomen. Probeer het opnieuw, of vraag het aan degene die de printer beheert.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Je resultaat is niet afgedrukt op %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Je resultaat is niet afgedrukt op %1: de printer vroeg om een wachtwoord.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Je resultaat is niet afgedrukt: het af te drukken bestand kon niet worden geschreven (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Het programma is al actief.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Er is geen map die alleen van jou is waarin het programma kan vastleggen dat het draait, dus het kan niet garanderen dat er maar één exemplaar draait. Stel XDG_RUNTIME_DIR of HOME in op een eigen map en start het programma opnieuw.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Snelkoppeling</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Ben je perfectionistisch?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Heb je een hekel aan sociale contacten?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Vertrouw je mensen snel?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Kun je goed organiseren?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Ben je bereid risico&apos;s te nemen?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Heb je vertrouwen in je eigen kunnen?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Houd je van mensen en help je ze graag?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Verwacht je iets terug van anderen als je ze helpt?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Snak je naar vrijheid?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Ben je er trots op dat anderen je nodig hebben?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Laat je je vrienden in de steek?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Ben je emotioneel sterk verbonden met de mensen om je heen?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Kun je mislukkingen gemakkelijk accepteren?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Ben je werkverslaafd?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Geloof je dat je prestaties je persoonlijkheid weerspiegelen?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Laat je je door anderen domineren?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Laat je je werk door je emoties bepalen?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Vind je dat je je imago steeds moet aanpassen aan je rol?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Heb je het gevoel dat er iets ontbreekt in je leven?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Geloof je dat ware liefde niet bestaat?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Ben je emotioneel gevoelig?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Ben je op je eigen manier origineel?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Geef je snel op als je in een relatie tegen problemen aanloopt?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Zou je zelfs je meest persoonlijke informatie en gevoelens met je partner delen?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Meng je je graag onder de mensen?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Heb je een goed waarnemingsvermogen?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Ben je bang om door de wereld overweldigd te worden?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>Is je religieuze geloof onbelangrijk voor je?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Kun je situaties goed analyseren?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Heb je brede kennis en maatschappelijk besef?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Blijf je maar nadenken in plaats van in actie te komen?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Kun je verraad gemakkelijk verwerken?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Voel je je onzeker?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Ben je van nature besluitvaardig?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Ben je welgemanierd en gehoorzaam?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Kun je de woede van anderen aan?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Kun je meerdere taken tegelijk aan?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Ben je pessimistisch?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Vermaak je graag anderen?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Ben je voorstander van confrontaties?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Raak je vaak gefrustreerd?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Ontbreekt het je aan spontaniteit?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Geniet je van de macht om anderen te controleren?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Ben je een expert in je vak?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Heb je moeite om emotionele en zachtere behoeften te begrijpen?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Ben je erg agressief?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Verdraag je vernederingen?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Vind je het fijn om populair te zijn en heel opvallend over te komen?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Ben je bang om van je dierbaren gescheiden te worden?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Ben je van nature erg nerveus?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Bouw je gemakkelijk een band op met mensen?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Vind je het moeilijk om nee te zeggen?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Neem je snel beslissingen?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Vind je dat koppigheid problemen eerder groter maakt dan oplost?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Het populairste online forum over Orvane. De beste bron voor alles over Orvane. Bezoek </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> vandaag nog</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Beantwoord elke vraag zo eerlijk mogelijk.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Verder &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Verder</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online hulp</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Bezoek onze website</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Vraag nr. %1 van 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Verder</translation>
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
        <translation>M</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Toets %1 of %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>Gekozen: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Het populairste Orvane-forum op internet</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Bezoek </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> vandaag nog</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Resultaatdocument</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Je resultaat is niet opgeslagen in %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Afgedrukte pagina&apos;s</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Het document wordt voorbereid om af te drukken…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Pagina %1 van %2 wordt afgedrukt…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Het document wordt naar de printer verzonden…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>De printer op %1 vraagt om een wachtwoord.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Dit is geen gewoon bestand, dus het resultaat kan er niet in worden opgeslagen.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Het bestaande bestand is gedeeltelijk overschreven en nu beschadigd.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Het bestaande bestand is niet gewijzigd.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Je Rizuvizur-resultaat opslaan…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>RTF-document (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Vragen en antwoorden</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>in balans</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Je persoonlijkheidstype: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Je vleugel: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Je persoonlijkheidstype: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Persoonlijkheidstype: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Vleugel: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Beschrijving van de vleugel: </translation>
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
        <translation>Staaf van de resultatengrafiek: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Antw.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Resultaten van de Rizuvizur-test</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Bekijk je antwoorden</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Resultatenrapport</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Type %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Type %1, %2: %3%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>De geplakte tekst was te lang en is ingekort.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>De Perfectionist</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>De Helper</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>De Presteerder</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>De Romanticus</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>De Waarnemer</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>De Loyalist</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>De Levensgenieter</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>De Beschermer</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>De Bemiddelaar</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Je bent altijd op zoek naar perfectie. Niets is ooit goed genoeg voor je. Je bent erg dwangmatig en wordt gedreven door je innerlijke criticus. Je belangrijkste doel is een gevoel van sereniteit terug te vinden, de ware perfectie. Diep vanbinnen ben je bang ongelijk te hebben of slecht, kwaadaardig of omkoopbaar te zijn. Je bent zeer idealistisch en doelgericht in het leven. Je bent misschien erg beheerst en al te keurig en correct. Je bent zeer energiek en hebt hoge sociale idealen.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Je bent graag onder de mensen. Je staat altijd klaar om anderen te helpen. Je hebt een sterk gevoel van eigen belangrijkheid. Je wilt door iedereen geliefd worden. Tegelijk is je diepste angst dat niemand van je houdt. Je toont je emoties heel openlijk. Je steunt anderen en zorgt voor mensen. Door dienstbaar te zijn aan een hogere wil vind je je nederigheid terug. Je gaat een stapje verder om mensen in nood te helpen. Je doet je plicht zonder er iets voor terug te verwachten. Je bent gul, maar kunt bezitterig zijn.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Je hebt de waarden van een kampioen. Je staat echt midden in het leven. Je wilt mislukkingen koste wat kost vermijden. Je wordt graag bewonderd en bereikt je doelen. Je probeert altijd je best te doen en wilt bekwaam en uiteindelijk succesvol zijn. Je wint graag en bent er goed in. Je let sterk op je imago en bent zeer geconcentreerd. Je bent extravert en hebt een groot talent voor netwerken.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Je bent het gevoelige, teruggetrokken type. Je vindt jezelf bijzonder. Je streeft naar emotioneel evenwicht om opnieuw verbonden te raken met de oorspronkelijke bron. Je hecht ook veel waarde aan individualiteit, creativiteit en schoonheid. De keerzijde is dat je afgunstig en jaloers kunt zijn en vatbaar voor melancholie en een gevoel van verlatenheid. Je bent van nature temperamentvol en dramatisch. Je bent zeer geïnteresseerd in kunst.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>Op zoek naar alwetendheid en kennis richt type 5 de aandacht op observeren, verbergen en achterhouden. Je bent op zoek naar ware zelfverwerkelijking en spiritualiteit. Je bent misschien geneigd tot eenzaamheid, maar hebt genoeg aanleg om zelfstandig te zijn. Soms voel je je sociaal onhandig. Dat is makkelijk te overwinnen door contacten met anderen te onderhouden. Je hebt een scherp verstand en hebt behoefte aan privacy. Je bent onafhankelijk en motiveert jezelf. Je bent gesloten en leeft teruggetrokken.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Je bent zeer loyaal en kunt heftig reageren op verraad. Je lijdt aan fobieën en bent over het algemeen erg voorzichtig, angstig en onzeker. Angst en onrust spelen je parten. Je vertrouwt mensen pas als ze zich hebben bewezen. Je blijft liever weg van dingen die pijn en verdriet veroorzaken. Soms spreek je jezelf tegen, maar verder ben je verantwoordelijk. Je hebt een achterdochtig en bezorgd karakter.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Je bent altijd op zoek naar heldere inzet en gerichte aandacht, die uitgaan naar voorbereiding, verbeelding en talloze mogelijkheden. Je bent snel afgeleid. Je belangrijkste doel is de wijsheid van een helder hoofd te behouden voor nauwkeurig werk. Je bent buitengewoon levendig, uitbundig, veelzijdig begaafd en breed geïnteresseerd. Soms ben je misschien kinderachtig. Je bent misschien niet georganiseerd, maar krijgt je werk altijd af. Je bent spontaan en flexibel. Je bent meestal rusteloos en zit altijd vol plannen.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Je gelooft in eerlijk spel, overwicht en invloed. Je bent bang om vernederd, gecontroleerd, machteloos of weerloos te zijn. Je levensdoel is je gevoel voor deugd terug te winnen om een hogere waarheid te erkennen. Je haat het om gecontroleerd te worden en neemt je eigen beslissingen. Je bent wilskrachtig, praktisch en direct. Je kunt dominant zijn en wilt altijd je zin krijgen. Je gaat confrontaties niet uit de weg. Je kunt gul en zorgzaam zijn.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Zoals de naam al zegt, bouw je graag goede relaties op met iedereen. Mensen van type 9 houden van vrede, maar ook jij krijgt in het leven te maken met conflicten, geschillen en complicaties. Je past je makkelijk aan, bent geduldig en kunt goed luisteren. Je moet leren voor je eigen gevoelens op te komen en niet altijd anderen voor je te laten beslissen. Je vermijdt ruzies en confrontaties het liefst koste wat kost. Je bent makkelijk in de omgang en prettig gezelschap.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>De VLEUGELPERSOONLIJKHEID is het persoonlijkheidstype aan een van beide kanten van de vastgestelde persoonlijkheid, dat de persoonlijkheid van de persoon sterk beïnvloedt.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>de Perfectionist</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>de Helper</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>de Presteerder</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>de Romanticus</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>de Waarnemer</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>de Loyalist</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>de Levensgenieter</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>de Beschermer</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>de Bemiddelaar</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Er is mogelijk een update voor deze software beschikbaar.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Wil je controleren of er een update is?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod is een prachtig en zinvol programma dat mensen helpt hun persoonlijkheidstype te begrijpen en hun aard te analyseren. Het bepaalt je dominante persoonlijkheid en helpt je zo in de omgang met anderen en in je werk. Het helpt mensen hun relaties met anderen te begrijpen en zorgt zo voor veel sterkere banden tussen mensen. RO Dive Ruvazaruv Ivodevod gebruikt de 9 persoonlijkheidstypen en laat zien hoe deze typen reageren en zich gedragen in gelukkige en stressvolle situaties. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Beantwoord 54 vragen om je persoonlijkheidstype te bepalen.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Het populairste online forum over Orvane. De beste bron voor alles over Orvane. Bezoek </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> vandaag nog</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Doe nu de test</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
</TS>
