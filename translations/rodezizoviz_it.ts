<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded è uno strumento interattivo e interessante per valutare la tua personalità e analizzare il tuo carattere. È soprattutto uno strumento diagnostico del modo emotivo ed espressivo di vivere, che aiuta a conoscersi meglio e a capire gli altri. Descrive i 9 tipi di personalità e mostra come questi tipi si muovono nei momenti di stress e in quelli di crescita.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Lavoro da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo software con il marchio del tuo sito.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Fai clic qui per visitare </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Fai clic qui per i dettagli.</translation>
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
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Forse</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, un test della personalità basato sulla tipologia Rizuvizur.
Avviato senza argomenti, apre la sua finestra di benvenuto.
Le opzioni standard di Qt (-platform, -style, -reverse, -display, ...) sono accettate come da ogni programma Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Questo programma non accetta argomenti.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argomento inatteso &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Ricomincia</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Do&amp;na</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Guadagna &amp;online</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informazioni sul software</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Personalizza questo software con il tuo marchio. Più fedeltà e traffico per il tuo sito. Qui nome &amp;&amp; indirizzo del tuo sito. Dettagli in «Aiuto». Fai clic qui per saperne di più.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Lavoro da casa: avvia la tua attività su Internet e guadagna online. Ottieni questo software con il marchio del tuo sito. Fai clic qui per i dettagli.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Il tuo risultato non è stato stampato: il sistema di stampa di questo computer non è in esecuzione. Avvialo o chiedi a chi si occupa di questo computer.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Il tuo risultato non è stato stampato: il sistema di stampa non risponde. Riprova più tardi o chiedi a chi si occupa della stampante.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Il tuo risultato non è stato stampato: su questo computer non è configurata nessuna stampante.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Il tuo risultato non è stato stampato: non è stata scelta una stampante predefinita. Scegline una nelle impostazioni delle stampanti di questo computer.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Il tuo risultato non è stato stampato su %1: il sistema di stampa non ha accettato il lavoro. Riprova o chiedi a chi si occupa della stampante.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Il tuo risultato non è stato stampato su %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Il tuo risultato non è stato stampato su %1: la stampante ha chiesto una password.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Il tuo risultato non è stato stampato: non è stato possibile scrivere il file da stampare (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;applicazione è già in esecuzione.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Non c&apos;è una cartella solo tua in cui il programma possa annotare che è in esecuzione, quindi non può garantire che ne sia aperta una sola copia. Imposta XDG_RUNTIME_DIR o HOME su una cartella tua e riavvia il programma.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Sei perfezionista?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Detesti socializzare?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Ti fidi facilmente degli altri?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Hai buone capacità organizzative?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Te la senti di correre dei rischi?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Hai fiducia nelle tue capacità?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Ami le persone e ti piace aiutarle?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Ti aspetti qualcosa in cambio dagli altri per il tuo aiuto?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Hai sete di libertà?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Provi orgoglio quando gli altri hanno bisogno di te?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Pianti in asso i tuoi amici?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Hai un forte legame emotivo con le persone che ti circondano?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Accetti facilmente gli insuccessi?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Sei stacanovista?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Credi che i tuoi successi rispecchino la tua personalità?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Ti lasci dominare dagli altri?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Lasci che le emozioni condizionino il tuo lavoro?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Credi di dover cambiare continuamente immagine a seconda del ruolo?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Hai la sensazione che nella tua vita manchi qualcosa?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Credi che il vero amore non esista?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Sei emotivamente sensibile?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Hai un&apos;originalità tutta tua?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Ti arrendi facilmente davanti agli ostacoli in una relazione?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Condivideresti con la persona amata anche le informazioni e i sentimenti più personali?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Ti piace stare in mezzo alla gente?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Hai buone capacità di percezione?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Temi che il mondo ti travolga?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>La fede religiosa non ha importanza per te?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Sai analizzare bene le situazioni?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Hai una buona cultura e una coscienza sociale?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Rimandi il momento di agire e continui solo a riflettere?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Superi facilmente un tradimento?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Provi un senso di insicurezza?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Sei per natura una persona decisa?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Sei una persona educata e obbediente?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Sai affrontare la rabbia degli altri?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Riesci a gestire più attività contemporaneamente?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Sei pessimista?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Ti piace intrattenere gli altri?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Credi nel confronto diretto?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Provi spesso frustrazione?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Ti manca la spontaneità?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Ti piace il potere di controllare gli altri?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Padroneggi il tuo mestiere?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Fatichi a comprendere i bisogni emotivi e più delicati?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Hai un carattere molto aggressivo?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Tolleri le umiliazioni?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Ti piace essere popolare e dare di te un&apos;immagine molto appariscente?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Temi la separazione dai tuoi cari?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Hai un carattere molto nervoso?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Stringi facilmente legami con le persone?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Ti riesce difficile dire di no?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Prendi decisioni rapidamente?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Pensi che la testardaggine aggravi i problemi anziché risolverli?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Il forum online più popolare su Orvane. La migliore fonte di informazioni su Orvane. Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ora</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Rispondi a ogni domanda nel modo più sincero possibile.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>A&amp;vanti &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>A&amp;vanti</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Domanda n. %1 di 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>S</translation>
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
        <translation>F</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Tasto %1 o %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>Risposta selezionata: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Il forum su Orvane più popolare</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ora</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Documento dei risultati</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Il tuo risultato non è stato salvato in %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Pagine stampate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Preparazione del documento per la stampa…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Stampa della pagina %1 di %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Invio del documento alla stampante…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>La stampante su %1 richiede una password.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Questo non è un file normale, quindi non può contenere il risultato.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Il file già presente è stato sovrascritto in parte ed è danneggiato.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Il file già presente non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Salva il tuo risultato Rizuvizur…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Formato RTF (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Domande e risposte</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>equilibrata</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Il tuo tipo di personalità: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>La tua ala: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Il tuo tipo di personalità: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Tipo di personalità: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Ala: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Descrizione dell&apos;ala: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>Barra del grafico dei risultati: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Domande</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Risp.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Risultati del test Rizuvizur</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Rivedi le tue risposte</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Rapporto sui risultati</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Tipo %1, %2: %3%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>Il testo incollato era troppo lungo ed è stato accorciato.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>Il Perfezionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>L&apos;Altruista</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>Il Realizzatore</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>Il Romantico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>L&apos;Osservatore</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>Il Leale</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>L&apos;Epicureo</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>Il Protettore</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>Il Mediatore</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Sei sempre alla ricerca della perfezione. Nulla ti sembra mai abbastanza buono. Hai forti tendenze compulsive e ti spinge il tuo critico interiore. Il tuo obiettivo principale è ritrovare un senso di serenità, la vera perfezione. In fondo temi di essere nel torto, di agire male, di fare il male o di lasciarti corrompere. Sei molto idealista e hai obiettivi chiari nella vita. Puoi avere un forte autocontrollo e un modo di fare fin troppo rigido e formale. Hai molta energia e alti ideali sociali.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Ti piace stare con le persone. Sei sempre disponibile ad aiutare gli altri. Hai un forte senso della tua importanza. Desideri che tutti ti amino. Allo stesso tempo, la tua paura di fondo è che gli altri non ti amino. Esprimi le tue emozioni con grande intensità. Sostieni gli altri e ti prendi cura delle persone. Ritrovi il tuo senso di umiltà mettendoti al servizio di una volontà superiore. Fai sempre qualcosa in più per aiutare chi ha bisogno. Fai il tuo dovere senza aspettarti nulla in cambio. Hai un animo generoso, ma puoi tendere alla possessività.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Hai una mentalità vincente. Sei protagonista della tua vita. Vorresti evitare i fallimenti a ogni costo. Ti piace suscitare ammirazione e raggiungere i tuoi obiettivi. Cerchi sempre di dare il meglio e ti piace essere competente e, alla fine, vincente. Ti piace vincere e ci sai fare. Curi molto la tua immagine e hai una grande capacità di concentrazione. Hai un carattere estroverso e un grande talento nel creare una rete di contatti.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Sei un tipo sensibile e riservato. Ti consideri speciale. Il tuo obiettivo è raggiungere un equilibrio emotivo per ritrovare il legame con la fonte originaria. Dai valore anche all&apos;individualità, alla creatività e alla bellezza. Il lato negativo è una tendenza all&apos;invidia, alla gelosia, alla malinconia e a un senso di abbandono. Per natura hai un carattere lunatico e teatrale. Hai un forte interesse per l&apos;arte.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>Alla ricerca dell&apos;onniscienza e della conoscenza, il tipo 5 concentra la sua attenzione sull&apos;osservare, sul nascondere e sul trattenere. Sei alla ricerca di una vera realizzazione e della spiritualità. Puoi tendere alla solitudine, ma sai anche essere indipendente. A volte puoi sentirti a disagio con gli altri: è un disagio che puoi superare facilmente coltivando i rapporti sociali. Hai un intelletto acuto e hai bisogno della tua privacy. Sei indipendente e sai motivarti senza l&apos;aiuto di nessuno. Hai un carattere riservato e tendi a isolarti.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Sei molto leale e puoi reagire con forza a un tradimento. Soffri di fobie e in genere ti caratterizzano una grande cautela, il timore e l&apos;insicurezza. Sei spesso preda della paura e dell&apos;ansia. Non ti fidi delle persone finché non hanno dato prova di sé. Tendi a stare alla larga da ciò che provoca dolore e sofferenza. A volte cadi in contraddizione, ma per il resto sei responsabile. Hai un carattere sospettoso e ansioso.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Sei sempre alla ricerca di un impegno chiaro e di un&apos;attenzione concentrata, che si riversa nella preparazione, nell&apos;immaginazione e in molteplici possibilità. Ti distrai facilmente. Il tuo obiettivo principale è conservare la saggezza di una mente lucida per un lavoro preciso. Hai una natura estremamente vivace ed esuberante, ricca di talenti e poliedrica. A volte puoi essere infantile. Forse ti manca l&apos;organizzazione, ma riesci sempre a portare a termine il lavoro. Sei una persona spontanea e versatile. In genere hai un&apos;indole irrequieta e la testa sempre piena di progetti.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Credi nella correttezza, nella supremazia e nell&apos;influenza. Temi l&apos;umiliazione, il controllo da parte degli altri, l&apos;impotenza o la mancanza di difese. Il tuo obiettivo nella vita è riappropriarti del senso della virtù per riconoscere una verità superiore. Detesti che qualcuno ti controlli e prendi le tue decisioni in autonomia. Hai una forte volontà, senso pratico e un modo di parlare diretto. Puoi essere dominante e vuoi sempre fare a modo tuo. Non ti tiri indietro davanti agli scontri. Sai mostrare generosità e premura.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Come dice il nome stesso, ami costruire buoni rapporti con tutti. Le persone di tipo 9 amano la pace, ma anche tu nella vita potresti dover affrontare conflitti, dispute e complicazioni. Sei adattabile, paziente e sai ascoltare. Devi far valere i tuoi sentimenti e non lasciare sempre che siano gli altri a decidere per te. Tendi a evitare litigi e scontri a ogni costo. Sei una persona alla mano e di buona compagnia.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>L&apos;ALA DELLA PERSONALITÀ è il tipo di personalità che si trova accanto alla personalità risultante, da una parte o dall&apos;altra, e ne influenza fortemente il carattere.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>il Perfezionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Altruista</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>il Realizzatore</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>il Romantico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Osservatore</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>il Leale</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>l&apos;Epicureo</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>il Protettore</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>il Mediatore</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Potrebbe essere disponibile un aggiornamento di questo software.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Vuoi cercare un aggiornamento?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod è un software straordinario e prezioso che aiuta le persone a capire il proprio tipo di personalità e ad analizzare il proprio carattere. Individua la tua personalità dominante e ti aiuta così nei rapporti con gli altri e nella professione. Aiuta a comprendere le relazioni con gli altri e crea così legami molto più forti tra le persone. RO Dive Ruvazaruv Ivodevod utilizza i 9 tipi di personalità e mostra come questi tipi reagiscono e si comportano nelle situazioni felici e in quelle di stress. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Per riconoscere il tuo tipo di personalità devi rispondere a 54 domande.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Il forum online più popolare su Orvane. La migliore fonte di informazioni su Orvane. Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ora</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Mettiti alla prova</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
</TS>
