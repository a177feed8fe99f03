<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded é uma ferramenta interativa e interessante para avaliar sua personalidade e analisar sua natureza. É principalmente uma ferramenta de diagnóstico da forma emocional e expressiva de encarar a vida, que ajuda você a se conhecer melhor e a entender os outros. Ela apresenta os 9 tipos de personalidade e mostra como esses tipos se movem em situações de estresse e de crescimento.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Trabalhe em casa: monte sua empresa na internet e ganhe dinheiro online. Tenha este software com a marca do seu site.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Clique e visite </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Clique aqui e saiba mais.</translation>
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
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Talvez</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, um teste de personalidade baseado na tipologia Rizuvizur.
Iniciado sem argumentos, abre sua janela de boas-vindas.
As opções padrão do Qt (-platform, -style, -reverse, -display, ...) são aceitas como em qualquer programa Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Este programa não aceita argumentos.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argumento inesperado &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Recomeçar</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>D&amp;oar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salvar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar at&amp;ualizações</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganhar dinheiro online</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o software</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Personalize este software com a sua marca. Mais fidelidade e tráfego para o seu site. Coloque aqui o nome &amp;&amp; o endereço do seu site. Detalhes em “Ajuda”. Clique aqui e saiba mais.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Trabalhe em casa: monte sua empresa na internet e ganhe dinheiro online. Tenha este software com a marca do seu site. Clique aqui e saiba mais.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Seu resultado não foi impresso: o sistema de impressão deste computador não está em execução. Inicie-o ou peça ajuda a quem cuida deste computador.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Seu resultado não foi impresso: o sistema de impressão não responde. Tente novamente mais tarde ou peça ajuda a quem cuida da impressora.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Seu resultado não foi impresso: não há nenhuma impressora configurada neste computador.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Seu resultado não foi impresso: nenhuma impressora foi escolhida como padrão. Escolha uma nas configurações de impressora deste computador.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Seu resultado não foi impresso em %1: o sistema de impressão não aceitou o trabalho. Tente novamente ou peça ajuda a quem cuida da impressora.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Seu resultado não foi impresso em %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Seu resultado não foi impresso em %1: a impressora pediu uma senha.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Seu resultado não foi impresso: não foi possível gravar o arquivo a ser impresso (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>O aplicativo já está em execução.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>Não há uma pasta só sua em que o programa possa registrar que está em execução, por isso ele não pode garantir que apenas uma cópia esteja aberta. Defina XDG_RUNTIME_DIR ou HOME como uma pasta sua e inicie o programa novamente.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>Você é perfeccionista?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>Você odeia socializar?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>Você confia nas pessoas com facilidade?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>Você tem boa capacidade de organização?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>Você tem disposição para correr riscos?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>Você acredita nas suas capacidades?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>Você ama as pessoas e gosta de ajudá-las?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>Você espera retribuição dos outros pela ajuda que dá?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>Você tem sede de liberdade?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>Você se orgulha de que precisem de você?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>Você deixa seus amigos na mão?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>Você tem um forte vínculo emocional com as pessoas ao seu redor?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>Você aceita fracassos com facilidade?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>Você é uma pessoa viciada em trabalho?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>Você acredita que suas conquistas refletem sua personalidade?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>Você se deixa dominar pelos outros?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>Você deixa que as emoções controlem seu trabalho?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>Você acredita que precisa mudar sempre sua imagem de acordo com o papel que exerce?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>Você sente que falta algo na sua vida?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>Você acredita que o amor verdadeiro não existe?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>Você é emocionalmente sensível?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>Você tem uma originalidade só sua?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>Você desiste facilmente quando enfrenta obstáculos em um relacionamento?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>Você compartilharia até as informações e os sentimentos mais íntimos com a pessoa que ama?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>Você gosta de se enturmar com as pessoas?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>Você tem boa capacidade de percepção?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>Você teme que o mundo seja demais para você?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>A fé religiosa não tem importância para você?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>Você sabe analisar bem as situações?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>Você tem bastante conhecimento e consciência social?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>Você adia a ação e fica só pensando?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>Você supera uma traição com facilidade?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>Você sente insegurança?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>Você é uma pessoa decidida por natureza?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>Você é uma pessoa educada e obediente?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>Você consegue enfrentar a raiva dos outros?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>Você consegue lidar com várias tarefas ao mesmo tempo?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>Você é pessimista?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>Você gosta de divertir as pessoas?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>Você acredita no confronto direto?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>Você se frustra com frequência?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>Falta espontaneidade em você?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>Você gosta do poder de controlar os outros?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>Você domina o seu ofício?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>Você tem dificuldade para entender necessidades emocionais e mais delicadas?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>Você tem um temperamento muito agressivo?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>Você tolera humilhações?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>Você gosta de ser popular e de passar uma imagem muito chamativa?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>Você teme a separação de quem você ama?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>Você tem um temperamento muito nervoso?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>Você cria laços com as pessoas facilmente?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>Você tem dificuldade em dizer não?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>Você toma decisões rapidamente?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>Você acha que a teimosia agrava os problemas em vez de resolvê-los?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>O fórum online sobre Orvane mais popular. A melhor fonte de informações sobre Orvane. Visite </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> agora</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Responda a cada pergunta com a maior sinceridade possível.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Próximo &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próximo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visitar nosso site</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>Verificar at&amp;ualizações</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Pergunta nº %1 de 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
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
        <translation>T</translation>
    </message>
    <message>
        <source>Key %1 or %2</source>
        <extracomment>Read by screen readers with each answer option: the keys that pick it, %1 its letter and %2 its digit.</extracomment>
        <translation>Tecla %1 ou %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>Resposta selecionada: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>O fórum sobre Orvane mais popular</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Clique e visite </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> agora</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Documento de resultados</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Seu resultado não foi salvo em %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Páginas impressas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Preparando o documento para impressão…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Imprimindo a página %1 de %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Enviando o documento para a impressora…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>A impressora em %1 pede uma senha.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nome de &amp;usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>Este não é um arquivo comum, por isso não pode guardar o resultado.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>O arquivo existente foi parcialmente sobrescrito e está danificado.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>O arquivo existente não foi alterado.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Salvar seu resultado Rizuvizur…</translation>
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
        <translation>Perguntas e respostas</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>equilibrada</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Seu tipo de personalidade: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Sua asa: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Seu tipo de personalidade: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Tipo de personalidade: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Asa: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Descrição da asa: </translation>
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
        <translation>Barra do gráfico de resultados: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Resp.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Resultados do teste Rizuvizur</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Revise suas respostas</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Relatório de resultados</translation>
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
        <translation>O texto colado era longo demais e foi encurtado.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>O Perfeccionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>O Prestativo</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>O Realizador</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>O Romântico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>O Observador</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>O Leal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>O Epicurista</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>O Protetor</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>O Mediador</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Você está sempre em busca da perfeição. Nada nunca é bom o suficiente para você. Tem fortes tendências compulsivas, e seu crítico interior não lhe dá trégua. Seu principal objetivo é resgatar um sentimento de serenidade, a verdadeira perfeição. No fundo, tem medo de errar, de agir mal, de fazer o mal ou de se deixar corromper. Você é muito idealista e tem propósitos claros na vida. Pode ter um autocontrole muito forte e um jeito certinho demais. Tem muita energia e elevados ideais sociais.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Você gosta de estar com as pessoas. Está sempre à disposição para ajudar os outros. Tem um forte senso da própria importância. Deseja o amor de todos. Ao mesmo tempo, seu medo básico é não receber amor. Você expressa muito as suas emoções. Apoia os outros e cuida das pessoas. Resgata seu senso de humildade servindo a uma vontade maior. Vai além do necessário para ajudar quem precisa. Cumpre seu dever sem esperar nada em troca. É uma pessoa generosa, mas com tendência à possessividade.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Você tem uma mentalidade vencedora. É protagonista da própria vida. Quer evitar fracassos a qualquer custo. Gosta de despertar admiração e de alcançar seus objetivos. Sempre procura dar o melhor de si e gosta de mostrar competência e, enfim, de alcançar o sucesso. Você gosta de vencer e se sai bem nisso. Cuida muito da sua imagem e tem uma enorme capacidade de foco. Tem um jeito extrovertido e grande habilidade para criar uma rede de contatos.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Você é do tipo sensível e reservado. Você se considera especial. Seu objetivo é alcançar um equilíbrio emocional para se reconectar com a fonte original. Você também valoriza a individualidade, a criatividade e a beleza. O lado negativo é a tendência à inveja, ao ciúme, à melancolia e a um sentimento de abandono. Por natureza, é temperamental e tem um lado dramático. Tem grande interesse pelas artes.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>Em busca da onisciência e do conhecimento, a atenção do tipo 5 se volta para observar, esconder e reter. Você está em busca da verdadeira realização e da espiritualidade. Pode ter tendência à solidão, mas também sabe ser independente. Às vezes pode sentir falta de jeito no convívio social. Isso pode ser superado facilmente mantendo vínculos sociais. Você tem um intelecto aguçado e precisa de privacidade. É independente e se motiva por conta própria. Tem um jeito reservado e tende ao isolamento.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Você é muito leal e pode reagir fortemente a uma traição. Sofre de fobias e em geral vive com muita cautela, medo e insegurança. Sofre com medo e ansiedade. Não confia nas pessoas até que elas provem seu valor. Tende a se afastar de coisas que causam dor e tristeza. Às vezes cai em contradição, mas de resto é responsável. Você tem uma natureza desconfiada e ansiosa.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Você está sempre em busca de um esforço bem definido e de uma atenção focada, que se voltam para o planejamento, a imaginação e múltiplas opções. Você se distrai com facilidade. Seu principal objetivo é preservar a sabedoria de uma mente clara para um trabalho preciso. Transborda animação e exuberância, tem muitos talentos e interesses variados. Às vezes pode ser infantil. Talvez lhe falte organização, mas sempre consegue terminar o trabalho. É uma pessoa espontânea e versátil. Em geral não sossega e tem sempre a cabeça cheia de planos.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Você acredita em jogo limpo, supremacia e influência. Tem medo da humilhação, de que os outros mandem em você, da impotência ou da falta de defesa. Seu objetivo de vida é recuperar o senso de virtude para reconhecer uma verdade maior. Detesta qualquer controle sobre você e toma suas próprias decisões. Tem força de vontade, senso prático e fala sem rodeios. Pode ter tendência a dominar e sempre quer fazer as coisas do seu jeito. Não foge de confrontos. Sabe demonstrar generosidade e atenção.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Como o próprio nome diz, você adora construir boas relações com todos. Embora as pessoas do tipo 9 amem a paz, você também pode ter de enfrentar conflitos, disputas e complicações na vida. Você é adaptável, paciente e sabe ouvir. Precisa afirmar os próprios sentimentos e não deixar sempre que os outros decidam por você. Tende a evitar brigas e confrontos a qualquer custo. Tem um jeito tranquilo e é ótima companhia.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>A ASA DA PERSONALIDADE é o tipo de personalidade vizinho, de um lado ou do outro, da personalidade obtida e influencia fortemente a personalidade da pessoa.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>o Perfeccionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>o Prestativo</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>o Realizador</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>o Romântico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>o Observador</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>o Leal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>o Epicurista</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>o Protetor</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>o Mediador</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Pode haver uma atualização disponível para este software.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>Deseja verificar se há uma atualização?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod é um software maravilhoso e valioso que ajuda as pessoas a entender seu tipo de personalidade e a analisar sua natureza. Ele identifica sua personalidade dominante e, assim, ajuda você nos relacionamentos e na vida profissional. Ajuda as pessoas a entender suas relações com os outros e cria laços muito mais fortes entre elas. RO Dive Ruvazaruv Ivodevod usa os 9 tipos de personalidade e mostra como esses tipos reagem e se comportam em situações felizes e estressantes. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Para identificar seu tipo de personalidade, você precisa responder a 54 perguntas.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>O fórum online sobre Orvane mais popular. A melhor fonte de informações sobre Orvane. Visite </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> agora</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Faça o teste agora</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
</TS>
