<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded to interaktywne i ciekawe narzędzie do oceny osobowości i analizy twojej natury. Przede wszystkim pomaga rozpoznać twoje emocjonalne nastawienie do życia, by lepiej zrozumieć siebie i innych. Przedstawia 9 typów osobowości i pokazuje, jak zmieniają się one w stresie i w dobrych chwilach.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Pomysł na biznes w domu. Załóż własną firmę internetową i zarabiaj w sieci. Zamów ten program w pełni opatrzony marką swojej witryny.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Odwiedź witrynę </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Kliknij, aby poznać szczegóły.</translation>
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
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Być może</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, test osobowości oparty na typologii Rizuvizur.
Uruchomiony bez argumentów otwiera okno powitalne.
Standardowe opcje Qt (-platform, -style, -reverse, -display, ...) są przyjmowane jak w każdym programie Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Ten program nie przyjmuje argumentów.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Nowy test</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>W&amp;esprzyj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Odwiedź naszą witrynę</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Wesprzyj</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Zarabiaj w &amp;internecie</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Informacje o programie</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Oznacz ten program marką swojej witryny. Więcej stałych gości i ruchu. Tu nazwa &amp;&amp; link twojej witryny. Szczegóły w menu „Pomoc”. Kliknij tutaj, by dowiedzieć się więcej.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Pomysł na biznes w domu. Załóż własną firmę internetową i zarabiaj w sieci. Zamów ten program w pełni opatrzony marką swojej witryny. Kliknij, aby poznać szczegóły.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Nie wydrukowano wyniku: system drukowania tego komputera nie działa. Uruchom go lub poproś o pomoc osobę, która opiekuje się tym komputerem.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Nie wydrukowano wyniku: system drukowania nie odpowiada. Spróbuj ponownie później lub poproś o pomoc osobę, która opiekuje się drukarką.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Nie wydrukowano wyniku: na tym komputerze nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Nie wydrukowano wyniku: nie wybrano drukarki domyślnej. Wybierz ją w ustawieniach drukarek tego komputera.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Nie wydrukowano wyniku na drukarce %1: system drukowania nie przyjął zadania. Spróbuj ponownie lub poproś o pomoc osobę, która opiekuje się drukarką.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Nie wydrukowano wyniku na drukarce %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Nie wydrukowano wyniku na drukarce %1: drukarka zażądała hasła.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Nie wydrukowano wyniku: nie udało się zapisać pliku do wydruku (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>Program jest już uruchomiony.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Nie ma folderu należącego tylko do ciebie, w którym program mógłby zapisać, że działa, więc nie może zapewnić, że uruchomiona jest tylko jedna jego kopia. Ustaw XDG_RUNTIME_DIR lub HOME na własny folder i uruchom program ponownie.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Napęd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Czy cechuje cię perfekcjonizm?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Czy nie znosisz spotkań towarzyskich?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Czy łatwo ufasz ludziom?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Czy masz dobre zdolności organizacyjne?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Czy chętnie podejmujesz ryzyko?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Czy wierzysz we własne możliwości?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Czy kochasz ludzi i lubisz im pomagać?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Czy oczekujesz od innych czegoś w zamian za swoją pomoc?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Czy pragniesz wolności?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Czy to, że ktoś cię potrzebuje, napawa cię dumą?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Czy zostawiasz przyjaciół na lodzie?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Czy łączy cię silna więź emocjonalna z otaczającymi cię ludźmi?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Czy łatwo godzisz się z porażkami?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Czy jesteś osobą uzależnioną od pracy?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Czy uważasz, że twoje osiągnięcia odzwierciedlają twoją osobowość?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Czy dajesz się innym zdominować?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Czy pozwalasz, by emocje kierowały twoją pracą?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Czy uważasz, że trzeba ciągle zmieniać swój wizerunek w zależności od pełnionej roli?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Czy czujesz, że czegoś brakuje ci w życiu?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Czy uważasz, że prawdziwa miłość nie istnieje?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Czy jesteś osobą wrażliwą emocjonalnie?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Czy cechuje cię oryginalność?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Czy łatwo się poddajesz, gdy w związku pojawiają się przeszkody?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Czy jesteś w stanie zwierzyć się ukochanej osobie nawet z najbardziej osobistych spraw i uczuć?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Czy lubisz przebywać wśród ludzi?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Czy masz dobry zmysł obserwacji?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Czy boisz się, że świat cię przytłoczy?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>Czy wiara religijna jest dla ciebie bez znaczenia?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Czy potrafisz trafnie analizować sytuacje?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Czy masz szeroką wiedzę i świadomość społeczną?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Czy zwlekasz z działaniem i ciągle tylko rozmyślasz?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Czy łatwo znosisz zdradę?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Czy czujesz się niepewnie?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Czy z natury masz zdecydowany charakter?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Czy jesteś osobą dobrze wychowaną i posłuszną?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Czy potrafisz stawić czoła gniewowi innych?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Czy potrafisz radzić sobie z wieloma zadaniami naraz?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Czy patrzysz na świat pesymistycznie?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Czy lubisz zabawiać innych?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Czy uważasz konfrontację za dobre rozwiązanie?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Czy często odczuwasz frustrację?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Czy brakuje ci spontaniczności?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Czy lubisz mieć władzę nad innymi?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Czy znasz swój fach po mistrzowsku?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Czy trudno ci zrozumieć potrzeby emocjonalne i te bardziej subtelne?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Czy masz w sobie dużo agresji?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Czy znosisz upokorzenia?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Czy lubisz cieszyć się popularnością i rzucać się w oczy?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Czy boisz się rozłąki z bliskimi?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Czy z natury masz bardzo nerwowe usposobienie?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Czy łatwo nawiązujesz więzi z ludźmi?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Czy trudno ci odmawiać?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Czy szybko podejmujesz decyzje?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Czy uważasz, że upór raczej mnoży problemy, niż je rozwiązuje?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Najpopularniejsze forum o Orvane w sieci. Najlepsze źródło wiedzy o Orvane. Odwiedź </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> już dziś</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Pamiętaj, aby na każde pytanie odpowiadać jak najszczerzej.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; W&amp;stecz</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Dalej &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>W&amp;stecz</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Pomoc online</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Odwiedź naszą witrynę</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Pytanie nr %1 z 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>T</translation>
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
        <translation>B</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Klawisz %1 lub %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>Wybrano: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Najpopularniejsze forum o Orvane w sieci</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Odwiedź </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> już dziś</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Dokument z wynikiem</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Nie zapisano wyniku w pliku %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Wydrukowane strony</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Przygotowywanie dokumentu do druku…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Drukowanie strony %1 z %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Wysyłanie dokumentu do drukarki…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>Drukarka na serwerze %1 wymaga hasła.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>To nie jest zwykły plik, więc nie można w nim zapisać wyniku.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>Istniejący plik został częściowo nadpisany i jest uszkodzony.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Istniejący plik pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Zapisz swój wynik testu Rizuvizur…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Dokument RTF (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Pytania i odpowiedzi</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>zrównoważone</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Twój typ osobowości: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Twoje skrzydło: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Twój typ osobowości: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Typ osobowości: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Skrzydło: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Opis skrzydła: </translation>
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
        <translation>Słupek wykresu wyników: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Pytania</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Odp.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Wyniki testu Rizuvizur</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Twoje odpowiedzi</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Raport z wynikiem</translation>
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
        <translation>Wklejony tekst był za długi i został skrócony.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>Perfekcjonista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>Pomocnik</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>Zdobywca</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>Romantyk</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>Lojalista</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>Epikurejczyk</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>Obrońca</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>Rozjemca</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Nieustannie dążysz do doskonałości. Nic nigdy nie jest dla ciebie wystarczająco dobre. Masz silne skłonności kompulsywne, a napędza cię wewnętrzny krytyk. Twoim głównym celem jest odzyskanie spokoju ducha, w którym tkwi prawdziwa doskonałość. W głębi duszy boisz się, że możesz się mylić, czynić zło albo ulec zepsuciu. Kierujesz się ideałami i masz w życiu jasny cel. Bywa, że panujesz nad sobą aż za bardzo i zbyt sztywno trzymasz się zasad. Masz w sobie mnóstwo energii i wysokie ideały społeczne.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Lubisz przebywać wśród ludzi. Zawsze chętnie pomagasz innym. Masz silne poczucie własnej ważności. Pragniesz, by wszyscy cię kochali. Zarazem twoim podstawowym lękiem jest brak miłości. Bardzo otwarcie okazujesz uczucia. Wspierasz innych i troszczysz się o ludzi. Pokorę odnajdujesz na nowo w służbie wyższej woli. Aby pomóc potrzebującym, robisz więcej, niż musisz. Spełniasz swój obowiązek, nie oczekując niczego w zamian. Cechuje cię hojność, ale też skłonność do zaborczości.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Wyznajesz wartości zwycięzcy. W życiu naprawdę grasz o wygraną. Za wszelką cenę chcesz uniknąć porażek. Lubisz, gdy cię podziwiają, i osiągasz swoje cele. Zawsze dajesz z siebie wszystko, zależy ci na kompetencji, a ostatecznie na sukcesie. Lubisz wygrywać i dobrze ci to wychodzi. Bardzo dbasz o swój wizerunek i potrafisz się mocno skupić. Masz ekstrawertyczną naturę i świetnie nawiązujesz kontakty.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Jesteś osobą wrażliwą i zamkniętą w sobie. Uważasz się za kogoś wyjątkowego. Dążysz do równowagi emocjonalnej, by na nowo połączyć się z pierwotnym źródłem. Cenisz indywidualność, kreatywność, a także piękno. Ciemna strona to skłonność do zawiści, zazdrości i melancholii oraz poczucie opuszczenia. Z natury masz zmienne nastroje i skłonność do dramatyzowania. Bardzo interesujesz się sztuką.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>W pogoni za wszechwiedzą i poznaniem osoba typu 5 skupia uwagę na obserwowaniu, ukrywaniu się i powściągliwości. Szukasz prawdziwego spełnienia i duchowości. Możesz mieć skłonność do samotności, ale masz w sobie dość samodzielności. Czasem możesz czuć się niezręcznie w towarzystwie. Łatwo temu zaradzić, podtrzymując więzi z innymi. Masz bystry umysł i potrzebujesz prywatności. Cenisz niezależność i potrafisz się zmotywować bez pomocy innych. Masz skrytą naturę i trzymasz się na uboczu.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Cechuje cię wielka lojalność i możesz gwałtownie reagować na zdradę. Cierpisz na fobie, a na ogół towarzyszą ci wielka ostrożność, lęk i niepewność. Dręczą cię strach i niepokój. Nie ufasz ludziom, dopóki się nie sprawdzą. Zwykle trzymasz się z dala od tego, co sprawia ból i smutek. Czasem sobie przeczysz, ale poza tym masz silne poczucie odpowiedzialności. Masz podejrzliwą i lękliwą naturę.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Zawsze szukasz jasno ukierunkowanego wysiłku i skupionej uwagi, które prowadzą do planowania, wyobraźni i wielu możliwości. Łatwo się rozpraszasz. Twoim głównym celem jest ocalić mądrość trzeźwego umysłu, by precyzyjnie pracować. Masz w sobie niezwykle dużo życia i entuzjazmu, wiele talentów i różnorodnych zainteresowań. Czasem zdarza ci się zachowywać dziecinnie. Nie zawsze dobrze się organizujesz, ale zawsze udaje ci się wykonać pracę. Cechują cię spontaniczność i wszechstronność. Na ogół nie możesz usiedzieć w miejscu i zawsze masz mnóstwo planów.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Wierzysz w uczciwe postępowanie, przewagę i wpływy. Boisz się upokorzenia, kontroli, bezsilności i bezbronności. Twoim życiowym celem jest odzyskać poczucie cnoty, by uznać wyższą prawdę. Nie znosisz, gdy ktoś cię kontroluje, i decyzje podejmujesz samodzielnie. Masz silną wolę i praktyczne podejście, a do tego mówisz bez ogródek. Możesz mieć skłonność do dominowania i zawsze chcesz postawić na swoim. Nie unikasz konfrontacji. Stać cię na hojność i troskę o innych.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Jak sama nazwa wskazuje, lubisz budować dobre relacje ze wszystkimi. Choć osoby typu 9 kochają pokój, również ty możesz w życiu napotykać konflikty, spory i komplikacje. Łatwo się dostosowujesz, masz dużo cierpliwości i umiesz słuchać. Musisz nauczyć się wyrażać własne uczucia i nie pozwalać, by inni zawsze decydowali za ciebie. Za wszelką cenę starasz się unikać kłótni i konfrontacji. Masz łagodne usposobienie i dobrze się z tobą przebywa.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>OSOBOWOŚĆ SKRZYDŁA to sąsiadujący z wyznaczonym typem (z jednej lub z drugiej strony) typ osobowości, który silnie wpływa na osobowość człowieka.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>Perfekcjonista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>Pomocnik</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>Zdobywca</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>Romantyk</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>Obserwator</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>Lojalista</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>Epikurejczyk</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>Obrońca</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>Rozjemca</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Być może jest dostępna aktualizacja tego programu.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Czy chcesz poszukać aktualizacji?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod to wspaniały i wartościowy program, który pomaga ludziom poznać swój typ osobowości i przeanalizować swoją naturę. Wyznacza twój dominujący typ osobowości, pomagając ci w kontaktach z ludźmi i w pracy zawodowej. Pomaga zrozumieć relacje z innymi, dzięki czemu więzi między ludźmi stają się znacznie silniejsze. RO Dive Ruvazaruv Ivodevod opiera się na 9 typach osobowości i pokazuje, jak reagują one i zachowują się w sytuacjach radosnych i stresujących. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Aby ustalić twój typ osobowości, odpowiedz na 54 pytania.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Najpopularniejsze forum o Orvane w sieci. Najlepsze źródło wiedzy o Orvane. Odwiedź </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> już dziś</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Zrób test już teraz</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Wesprzyj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
</TS>
