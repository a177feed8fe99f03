<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded es una herramienta interactiva e interesante para valorar tu personalidad y analizar tu forma de ser. Es ante todo una herramienta de diagnóstico de la actitud emocional ante la vida, que ayuda a comprenderse mejor y a comprender a los demás. Presenta los 9 tipos de personalidad y cómo evolucionan en situaciones de estrés y de plenitud.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Trabajo desde casa: crea tu propio negocio en Internet y gana dinero en línea. Ofrece este software totalmente con tu marca en tu sitio web.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>Haz clic aquí para visitar </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Más detalles aquí.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AnswerOption</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>Tal vez</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1, un test de personalidad basado en la tipología Rizuvizur.
Si se inicia sin argumentos, abre su ventana de bienvenida.
Las opciones estándar de Qt (-platform, -style, -reverse, -display, ...) se aceptan como en cualquier programa Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>Este programa no admite argumentos.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>&amp;Repetir test</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>D&amp;onar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Ayuda en línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Ganar dinero en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;de este software</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Pon tu marca en este software para tu sitio. Más fidelidad y tráfico para tu sitio. El nombre y el enlace de tu sitio aquí. Detalles en «Ayuda». Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Trabajo desde casa: crea tu propio negocio en Internet y gana dinero en línea. Ofrece este software con tu marca en tu sitio web. Haz clic aquí para más información.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>Tu resultado no se ha impreso: el sistema de impresión de este equipo no está en marcha. Inícialo o pregunta a la persona que se encarga de este equipo.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>Tu resultado no se ha impreso: el sistema de impresión no responde. Vuelve a intentarlo más tarde o pregunta a la persona que se encarga de la impresora.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>Tu resultado no se ha impreso: no hay ninguna impresora configurada en este equipo.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>Tu resultado no se ha impreso: no hay ninguna impresora predeterminada. Elige una en la configuración de impresoras de este equipo.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>Tu resultado no se ha impreso en %1: el sistema de impresión no ha aceptado el trabajo. Vuelve a intentarlo o pregunta a la persona que se encarga de la impresora.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>Tu resultado no se ha impreso en %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>Tu resultado no se ha impreso en %1: la impresora ha solicitado una contraseña.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>Tu resultado no se ha impreso: no se ha podido escribir el archivo de impresión (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>No hay ninguna carpeta solo tuya en la que el programa pueda anotar que se está ejecutando, así que no puede asegurarse de que solo se ejecute una copia. Indica en XDG_RUNTIME_DIR o HOME una carpeta tuya y vuelve a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>¿Eres perfeccionista?</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>¿Odias relacionarte con la gente?</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>¿Confías fácilmente en la gente?</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>¿Tienes buena capacidad de organización?</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>¿Te atreves a correr riesgos?</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>¿Confías en tus capacidades?</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>¿Quieres a la gente y te gusta ayudarla?</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>¿Esperas que los demás te devuelvan la ayuda que les das?</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>¿Anhelas la libertad?</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>¿Te enorgullece que te necesiten?</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>¿Dejas tirados a tus amigos?</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>¿Tienes un fuerte vínculo emocional con las personas de tu entorno?</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>¿Aceptas los fracasos con facilidad?</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>¿Eres una persona adicta al trabajo?</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>¿Crees que tus logros reflejan tu personalidad?</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>¿Dejas que los demás te dominen?</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>¿Dejas que tus emociones controlen tu trabajo?</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>¿Crees que es necesario ir cambiando de imagen según el papel que desempeñas?</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>¿Sientes que falta algo en tu vida?</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>¿Crees que el amor verdadero no existe?</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>¿Eres emocionalmente sensible?</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>¿Tienes una originalidad propia?</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>¿Te rindes fácilmente cuando encuentras obstáculos en una relación?</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>¿Compartirías incluso la información y los sentimientos más personales con tu pareja?</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>¿Te gusta mezclarte con la gente?</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>¿Tienes buena capacidad de percepción?</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>¿Tienes miedo de que el mundo te abrume?</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>¿Es tu fe religiosa poco importante para ti?</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>¿Se te da bien analizar situaciones?</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>¿Tienes amplios conocimientos y conciencia social?</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>¿Tardas en actuar y te quedas solo pensando?</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>¿Encajas bien una traición?</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>¿Sientes inseguridad?</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>¿Eres una persona decidida por naturaleza?</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>¿Tienes buenos modales y eres obediente?</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>¿Puedes hacer frente al enfado de los demás?</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>¿Puedes ocuparte de varias tareas a la vez?</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>¿Eres pesimista?</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>¿Te gusta entretener a la gente?</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>¿Crees en la confrontación?</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>¿Te frustras a menudo?</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>¿Te falta espontaneidad?</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>¿Te gusta tener el poder de controlar a los demás?</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>¿Dominas tu oficio?</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>¿Te cuesta entender las necesidades emocionales y más delicadas?</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>¿Eres una persona muy agresiva?</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>¿Toleras las humillaciones?</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>¿Te gusta ser popular y dar una imagen muy llamativa?</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>¿Temes que te separen de tus seres queridos?</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>¿Eres una persona muy nerviosa por naturaleza?</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>¿Creas vínculos con la gente con facilidad?</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>¿Te cuesta decir que no?</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>¿Tomas decisiones con rapidez?</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>¿Sientes que la terquedad agrava los problemas en lugar de resolverlos?</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>El foro en línea sobre Orvane más popular. El mejor recurso sobre Orvane. Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ahora</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>Responde a cada pregunta con la mayor sinceridad posible.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt; A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Ayuda en línea</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>Pregunta n.º %1 de 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Tecla %1 o %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>%1 seleccionado</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>El foro sobre Orvane más popular</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ahora</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>Documento de resultados</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>Tu resultado no se ha guardado en %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>Páginas impresas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>Preparando el documento para imprimir…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>Imprimiendo la página %1 de %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>Enviando el documento a la impresora…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>La impresora en %1 solicita una contraseña.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>No es un archivo normal, así que no puede guardar el resultado.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>El archivo que había allí se sobrescribió en parte y está dañado.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>El archivo que había allí no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Guardar tu resultado Rizuvizur…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Formato de texto enriquecido (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>Preguntas y respuestas</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>equilibrada</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>Tu tipo de personalidad: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>Tu ala: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>Tu tipo de personalidad: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>Tipo de personalidad: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>Ala: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>Descripción del ala: </translation>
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
        <translation>Barra del gráfico de resultados: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>Resp.</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Resultados del test Rizuvizur</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>Revisa tus respuestas</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>Informe de resultados</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>Tipo %1, %2: %3&#xa0;%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>El texto pegado era demasiado largo y se ha acortado.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>El Perfeccionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>El Ayudador</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>El Triunfador</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>El Romántico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>El Observador</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>El Leal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>El Epicúreo</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>El Protector</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>El Mediador</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>Siempre estás en busca de la perfección. Nada te parece nunca lo bastante bueno. Tienes fuertes tendencias compulsivas y te impulsa tu crítico interior. Tu principal objetivo es recuperar una sensación de serenidad como verdadera perfección. En el fondo temes equivocarte, obrar mal, hacer el mal o dejarte corromper. Eres muy idealista y vives con un propósito claro. Puedes tener un gran autocontrol y pecar de formalidad y rigidez. Tienes mucha energía y elevados ideales sociales.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>Te gusta relacionarte con las personas. Siempre te ofreces a ayudar a los demás. Tienes un fuerte sentimiento de tu propia importancia. Deseas que todos te quieran. Al mismo tiempo, tu miedo básico es que no te quieran. Expresas mucho tus emociones. Apoyas a los demás y te preocupas por la gente. Recuperas tu sentido de la humildad al servicio de una voluntad superior. Haces un esfuerzo adicional por ayudar a quienes lo necesitan. Cumples con tu deber sin esperar nada a cambio. Eres una persona generosa, pero con tendencia a la posesividad.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>Tienes una mentalidad ganadora. Eres protagonista de tu propia vida. Quieres evitar el fracaso a toda costa. Te gusta que te admiren y alcanzar tus metas. Siempre intentas dar lo mejor de ti y te gusta ser competente y, al final, tener éxito. Te gusta ganar y se te da bien. Cuidas mucho tu imagen y te concentras a fondo en tus objetivos. Tienes un carácter extrovertido y una gran habilidad para crear contactos.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>Eres del tipo sensible y retraído. Te consideras alguien especial. Buscas alcanzar un equilibrio emocional para volver a conectar con la fuente original. Valoras la individualidad, la creatividad y también la belleza. El lado negativo es una tendencia a la envidia, a los celos, a la melancolía y a la sensación de abandono. Tienes por naturaleza un carácter temperamental y dramático. Te interesan mucho las artes.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>En busca de la omnisciencia y el conocimiento, el tipo 5 centra su atención en observar, ocultarse y reservarse. Buscas la verdadera realización y la espiritualidad. Puedes tender a la soledad, pero tienes suficiente inclinación a la independencia. A veces puedes sentirte torpe en el trato social. Esto se supera fácilmente manteniendo vínculos con los demás. Tienes un intelecto agudo y necesitas tu intimidad. Valoras tu independencia y sabes motivarte por tu cuenta. Tienes un carácter reservado y tiendes al aislamiento.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>Eres muy leal y puedes reaccionar con fuerza ante una traición. Sufres fobias y en general te caracterizan una gran cautela, el temor y la inseguridad. Padeces miedo y ansiedad. No confías en la gente hasta que ha demostrado lo que vale. Tiendes a alejarte de lo que causa dolor y tristeza. A veces te contradices, pero por lo demás eres responsable. Tienes un carácter desconfiado y ansioso.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>Siempre buscas un esfuerzo bien definido y una atención concentrada, que se dirigen a la preparación, la imaginación y las múltiples opciones. Te distraes con facilidad. Tu principal objetivo es conservar la sabiduría de una mente clara para un trabajo preciso. Eres muy vivaz, exuberante, tienes múltiples talentos y muchas facetas. A veces puedes ser infantil. Quizá te falte organización, pero siempre consigues sacar el trabajo adelante. Eres una persona espontánea y versátil. Sueles tener un carácter inquieto y siempre tienes mil planes.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>Crees en el trato justo, la supremacía y la influencia. Temes la humillación, que otros te controlen, la impotencia o la indefensión. El objetivo de tu vida es recuperar tu sentido de la virtud para admitir una verdad superior. Odias que te controlen y tomas tus propias decisiones. Tienes una gran fuerza de voluntad y sentido práctico, y hablas sin rodeos. Puedes ser dominante y siempre quieres salirte con la tuya. No rehúyes los enfrentamientos. Sabes mostrar generosidad y atención hacia los demás.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>Como indica el nombre de Mediador, te encanta cultivar buenas relaciones con todo el mundo. Aunque las personas de tipo 9 aman la paz, puede que aun así tengas que afrontar conflictos, disputas y complicaciones en la vida. Eres adaptable, paciente y sabes escuchar. Necesitas hacer valer tus propios sentimientos y no dejar siempre que los demás decidan por ti. Tiendes a evitar a toda costa las peleas y los enfrentamientos. Tienes un carácter tranquilo y eres buena compañía.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>La PERSONALIDAD DE ALA es el tipo de personalidad que está a uno u otro lado de la personalidad obtenida y que influye mucho en la personalidad de la persona.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>el Perfeccionista</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>el Ayudador</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>el Triunfador</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>el Romántico</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>el Observador</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>el Leal</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>el Epicúreo</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>el Protector</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>el Mediador</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>Puede que haya una actualización disponible para este software.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>¿Quieres buscar una actualización?</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod es un software maravilloso y útil que ayuda a las personas a comprender su tipo de personalidad y analizar su forma de ser. Determina tu personalidad dominante y te ayuda así en tu trato con los demás y en tu profesión. Ayuda a comprender las relaciones con los demás y a crear lazos mucho más fuertes entre las personas. RO Dive Ruvazaruv Ivodevod utiliza los 9 tipos de personalidad y muestra cómo reaccionan y se comportan en situaciones felices y estresantes. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>Hay que responder a 54 preguntas para conocer tu tipo de personalidad.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>El foro en línea sobre Orvane más popular. El mejor recurso sobre Orvane. Visita </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> ahora</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>Ponte a prueba ahora</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
</TS>
