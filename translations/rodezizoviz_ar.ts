<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>يُعدّ RO Dezizoviz Izuvaded أداةً تفاعلية وممتعة لتقييم شخصيتك وتحليل طبيعتك. وهو في الأساس أداة لتشخيص نظرة المرء العاطفية والتعبيرية إلى الحياة، تساعده على فهم نفسه والآخرين فهمًا أفضل. ويعرض أنماط الشخصية التسعة المختلفة ويبيّن كيف تتحوّل هذه الأنماط في المواقف العصيبة وفي أوقات الازدهار.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت وحقّق الربح منه. احصل على هذا البرنامج بعلامة موقعك التجارية بالكامل.</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>انقر هنا لزيارة </translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>AnswerOption</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>ربما</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1، اختبار للشخصية قائم على تصنيف ريزوفيزور.
إذا شُغِّل دون وسائط فتح نافذة الترحيب.
تُقبل خيارات Qt القياسية (-platform و-style و-reverse و-display و...) كما في أي برنامج Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>اعرض هذه المساعدة واخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>اعرض الإصدار واخرج.</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>لا يقبل هذا البرنامج أي وسائط.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>البد&amp;ء من جديد</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>ت&amp;برّع</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خر&amp;وج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>حفظ &amp;باسم</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>المساعد&amp;ة عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زيارة موقعنا</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>التحقق من &amp;وجود تحديثات</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>تبرّ&amp;ع</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>الربح عبر الإنترن&amp;ت</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>حو&amp;ل البرنامج</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>أضف علامة موقعك التجارية إلى هذا البرنامج. زِد ولاء زوار موقعك وعددهم. ضع هنا اسم موقعك &amp;&amp; رابطه. راجع قائمة «مساعدة» للتفاصيل. انقر هنا لمزيد من المعلومات عن العلامة التجارية المشتركة.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت وحقّق الربح منه. احصل على هذا البرنامج بعلامة موقعك التجارية بالكامل. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>لم تُطبع نتيجتك: نظام الطباعة في هذا الحاسوب لا يعمل. شغّله، أو اطلب المساعدة من المسؤول عن هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>لم تُطبع نتيجتك: نظام الطباعة لا يستجيب. حاول مرة أخرى لاحقًا، أو اطلب المساعدة من المسؤول عن الطابعة.</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>لم تُطبع نتيجتك: لا توجد طابعة مُعدّة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>لم تُطبع نتيجتك: لم تُحدَّد طابعة افتراضية. اختر واحدة في إعدادات الطابعات على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>لم تُطبع نتيجتك على %1: لم يقبل نظام الطباعة مهمة الطباعة. حاول مرة أخرى، أو اطلب المساعدة من المسؤول عن الطابعة.</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>لم تُطبع نتيجتك على %1.

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>لم تُطبع نتيجتك على %1: طلبت الطابعة كلمة مرور.</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>لم تُطبع نتيجتك: تعذّرت كتابة ملف الطباعة (%1).</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>لا يوجد مجلد خاص بك وحدك يستطيع البرنامج أن يسجّل فيه أنه قيد التشغيل، لذا لا يمكنه التأكد من أن نسخة واحدة فقط منه تعمل. اضبط XDG_RUNTIME_DIR أو HOME على مجلد خاص بك ثم شغّل البرنامج من جديد.</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>مجهول</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>هل أنت شخص كمالي؟</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>هل تكره الاختلاط بالناس؟</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>هل تثق بالناس بسهولة؟</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>هل تتمتع بمهارات تنظيمية جيدة؟</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>هل أنت مستعد للمخاطرة؟</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>هل تثق بقدراتك؟</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>هل تحب الناس وتحب مساعدتهم؟</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>هل تنتظر من الآخرين مقابلًا لمساعدتك؟</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>هل تتوق إلى الحرية؟</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>هل تفخر بأن الآخرين يحتاجون إليك؟</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>هل تتخلى عن أصدقائك؟</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>هل أنت شديد الارتباط وجدانيًا بمن حولك؟</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>هل تتقبّل الإخفاق بسهولة؟</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>هل أنت مدمن على العمل؟</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>هل تعتقد أن إنجازاتك تعبّر عن شخصيتك؟</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>هل تسمح للآخرين بالسيطرة عليك؟</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>هل تدع مشاعرك تتحكم في عملك؟</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>هل تعتقد أن عليك تغيير صورتك باستمرار بحسب الدور الذي تؤديه؟</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>هل تشعر بأن شيئًا ما ينقص حياتك؟</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>هل تعتقد أن الحب الحقيقي غير موجود؟</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>هل أنت مرهف المشاعر؟</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>هل تتميز بأصالة خاصة بك؟</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>هل تستسلم بسهولة عندما تواجه عقبات في علاقة عاطفية؟</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>هل تبوح لشريك حياتك حتى بأخصّ أسرارك ومشاعرك؟</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>هل تحب مخالطة الناس؟</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>هل تتمتع بقدرة جيدة على الإدراك؟</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>هل تخشى أن يطغى العالم عليك؟</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>هل إيمانك الديني غير مهم بالنسبة إليك؟</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>هل تجيد تحليل المواقف؟</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>هل أنت واسع المعرفة ولديك وعي اجتماعي؟</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>هل تتباطأ في التصرف وتكتفي بالتفكير؟</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>هل تتجاوز الخيانة بسهولة؟</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>هل تشعر بعدم الأمان؟</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>هل أنت حازم بطبعك؟</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>هل أنت مهذّب ومطيع؟</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>هل تستطيع مواجهة غضب الآخرين؟</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>هل تستطيع إنجاز عدة مهام في وقت واحد؟</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>هل أنت متشائم؟</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>هل تحب الترفيه عن الآخرين؟</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>هل تؤمن بجدوى المواجهة؟</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>هل تشعر بالإحباط كثيرًا؟</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>هل تفتقر إلى العفوية؟</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>هل تحب أن تملك السلطة على الآخرين؟</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>هل أنت بارع في مهنتك؟</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>هل تعجز عن فهم الاحتياجات العاطفية والأكثر رقة؟</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>هل أنت عدواني جدًا؟</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>هل تتحمّل الإذلال؟</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>هل تحب أن تحظى بالشعبية وأن تلفت الأنظار بقوة؟</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>هل تخشى فراق أحبائك؟</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>هل أنت كثير التوتر بطبعك؟</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>هل تبني علاقات وثيقة مع الناس بسهولة؟</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>هل تجد صعوبة في قول «لا»؟</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>هل تتخذ قراراتك بسرعة؟</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>هل تشعر بأن العناد يزيد المشكلات بدلًا من أن يحلّها؟</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>منتدى النقاش الأكثر شعبية على الإنترنت حول Orvane. أفضل مرجع لكل ما يخص Orvane. زُر </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> الآن</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>تذكّر أن تجيب عن كل سؤال بأكبر قدر ممكن من الصدق.</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; &amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>&amp;التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;التالي</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعد&amp;ة</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>المساعد&amp;ة عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>&amp;زيارة موقعنا</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>التحقق من &amp;وجود تحديثات</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>السؤال رقم %1 من 54</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>answer key</comment>
        <extracomment>The key that picks the answer &quot;Yes&quot; in the question wizard: one letter, the first of the word for &quot;Yes&quot; (German J, French O, Spanish S). It must differ from the keys for &quot;No&quot; and &quot;May Be&quot;.</extracomment>
        <translation>Y</translation>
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
        <translation>المفتاح %1 أو %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>الإجابة المختارة: %1</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>منتدى Orvane الأكثر شعبية على الإنترنت</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>زُر </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> الآن</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>مستند النتيجة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>لم تُحفظ نتيجتك في %1.

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>جارٍ الطباعة</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>الصفحات المطبوعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>جارٍ تجهيز المستند للطباعة…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>جارٍ طباعة الصفحة %1 من %2…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>جارٍ إرسال المستند إلى الطابعة…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>تطلب الطابعة على الخادم %1 كلمة مرور.</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;اسم المستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>هذا ليس ملفًا عاديًا، لذا لا يمكن حفظ النتيجة فيه.</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>تمّت الكتابة فوق جزء من الملف الموجود فأصبح تالفًا.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>بقي الملف الموجود دون تغيير.</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>حفظ نتيجة اختبار ريزوفيزور…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>مستند RTF (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>الأسئلة والإجابات</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>متوازن</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>نمط شخصيتك: </translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>جناحك: </translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>نمط شخصيتك: </translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>نمط الشخصية: </translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>الجناح: </translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>وصف الجناح: </translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>النمط %1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>عمود في مخطط النتائج: </translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>الإجابة</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>نتائج اختبار ريزوفيزور</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>مراجعة إجاباتك</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>تقرير النتيجة</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>النمط %1، %2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>النمط %1، %2: %3%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>كان النص الملصوق أطول من اللازم فاختُصر.</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>الكمالي</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>المُعين</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>المُنجِز</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>الرومانسي</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>المُلاحِظ</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>الوفيّ</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>الأبيقوري</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>الحامي</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>الوسيط</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>أنت تبحث دائمًا عن الكمال، ولا شيء يبدو لك جيدًا بما يكفي. لديك نزعة قهرية قوية ويحرّكك ناقدك الداخلي. هدفك الأساسي أن تستعيد الإحساس بالسكينة التي هي الكمال الحقيقي. وفي أعماقك تخشى أن تكون مخطئًا أو سيئًا أو شريرًا أو قابلًا للفساد. أنت شديد المثالية وصاحب هدف واضح في الحياة. قد تكون شديد الانضباط ومتزمّتًا أكثر من اللازم. أنت مفعم بالحيوية ولديك مُثُل اجتماعية عالية.</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>تحب أن تكون بين الناس. أنت مستعد دائمًا لمساعدة الآخرين. لديك إحساس قوي بأهميتك. ترغب في أن يحبك الجميع. وفي الوقت نفسه، خوفك الأساسي هو ألّا تكون محبوبًا. تعبّر عن مشاعرك بوضوح شديد. تدعم الآخرين وتهتم بالناس. تستعيد إحساسك بالتواضع في خدمة إرادة أسمى. تبذل جهدًا إضافيًا لمساعدة المحتاجين. تؤدي واجبك دون أن تنتظر مقابلًا. أنت كريم، لكنك قد تكون متملّكًا.</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>قيمك هي قيم البطل. أنت اللاعب الحقيقي في الحياة. تريد تجنّب الإخفاق مهما كلّف الأمر. تحب أن تكون موضع إعجاب وتحقق أهدافك. تسعى دائمًا إلى تقديم أفضل ما لديك وتحب أن تكون كفؤًا وناجحًا في النهاية. تحب الفوز وتجيده. تهتم كثيرًا بصورتك وتتمتع بتركيز عالٍ. أنت منفتح اجتماعيًا وتجيد بناء شبكة من العلاقات.</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>أنت من النوع الحساس المنطوي. ترى نفسك شخصًا مميزًا. تسعى إلى تحقيق التوازن العاطفي لتعيد الاتصال بالمصدر الأصلي. تقدّر الفردية والإبداع والجمال أيضًا. أما الجانب السلبي فهو أنك قد تكون حسودًا وغيورًا وميّالًا إلى الكآبة والإحساس بالهجران. أنت بطبعك متقلّب المزاج وتميل إلى الدراما. لديك اهتمام كبير بالفنون.</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>في سعيه إلى الإحاطة بكل شيء علمًا ومعرفة، يركّز صاحب النمط 5 على الملاحظة والتخفّي والتحفّظ. أنت تبحث عن تحقيق الذات الحقيقي وعن الروحانية. قد تميل إلى الوحدة، لكنك تملك ما يكفي من النزعة إلى الاستقلال. قد تشعر أحيانًا بالحرج في المواقف الاجتماعية. ويمكن التغلب على ذلك بسهولة بالحفاظ على صلاتك بالآخرين. لديك عقل حاد وتحتاج إلى خصوصيتك. أنت مستقل وتحفّز نفسك بنفسك. أنت كتوم وتميل إلى العزلة.</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>أنت شديد الوفاء وقد تكون ردة فعلك قوية تجاه الخيانة. تعاني من أنواع من الرهاب، وأنت عمومًا شديد الحذر وكثير الخوف وتفتقر إلى الشعور بالأمان. يلازمك الخوف والقلق. لا تثق بالناس ما لم يثبتوا جدارتهم بالثقة. تميل إلى الابتعاد عمّا يسبب الألم والحزن. تناقض نفسك أحيانًا، لكنك في ما عدا ذلك تتحمّل المسؤولية. طبعك ميّال إلى الشك والقلق.</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>تبحث دائمًا عن الجهد الواضح والانتباه المركّز، اللذين يتجهان إلى التخطيط والخيال والخيارات المتعددة. يسهل تشتيت انتباهك. هدفك الأساسي أن تحافظ على حكمة الذهن الصافي من أجل عمل دقيق. أنت مفعم بالحيوية والحماسة إلى أقصى حد، متعدد المواهب ومتنوع الاهتمامات. قد تتصرف أحيانًا كالأطفال. قد لا تكون منظّمًا، لكنك تنجز عملك دائمًا. أنت عفوي ومرن. لا يهدأ لك بال في الغالب، ورأسك مليء بالخطط دائمًا.</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>تؤمن بالتعامل العادل والتفوق والنفوذ. تخشى أن تتعرض للإذلال أو السيطرة أو أن تكون عاجزًا أو بلا حماية. هدفك في الحياة أن تستعيد إدراكك للفضيلة كي تُسلّم بحقيقة أسمى. تكره أن يتحكم بك أحد، وتتخذ قراراتك بنفسك. أنت قوي الإرادة وعملي وصريح. قد تميل إلى التسلط وتصرّ دائمًا على فرض رأيك. لا تتهرّب من المواجهة. يمكنك أن تكون كريمًا وعطوفًا.</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>كما يوحي الاسم نفسه، تحب أن تبني علاقات طيبة مع الجميع. ومع أن أصحاب النمط 9 محبّون للسلام، فقد تضطر أنت أيضًا إلى مواجهة الصراعات والخلافات والتعقيدات في الحياة. أنت مرن وصبور وتجيد الإصغاء. عليك أن تعبّر عن مشاعرك بثقة وألّا تدع الآخرين يقررون عنك دائمًا. تميل إلى تجنّب الشجار والمواجهة مهما كلّف الأمر. أنت سهل المعشر ورفيق ممتع.</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>«شخصية الجناح» هي نمط الشخصية الواقع على أحد جانبي الشخصية المحدَّدة، وهي تؤثر تأثيرًا كبيرًا في شخصية الإنسان.</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>الكمالي</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>المُعين</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>المُنجِز</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>الرومانسي</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>المُلاحِظ</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>الوفيّ</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>الأبيقوري</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>الحامي</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>الوسيط</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>قد يتوفر تحديث لهذا البرنامج.</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>يُعدّ RO Dive Ruvazaruv Ivodevod برنامجًا رائعًا وهادفًا يساعد الناس على فهم نمط شخصيتهم وتحليل طبيعتهم. فهو يحدد شخصيتك الغالبة، فيساعدك بذلك في تعاملاتك وفي مهنتك. ويساعد الناس على فهم علاقاتهم بالآخرين، فتتوطد الروابط بينهم أكثر بكثير. ويستخدم RO Dive Ruvazaruv Ivodevod أنماط الشخصية التسعة ويبيّن كيف تتفاعل هذه الأنماط وتتصرف في المواقف السعيدة والعصيبة. </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>أجب عن 54 سؤالًا لتحديد نمط شخصيتك.</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>منتدى النقاش الأكثر شعبية على الإنترنت حول Orvane. أفضل مرجع لكل ما يخص Orvane. زُر </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> الآن</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>اختبر نفسك الآن</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خر&amp;وج</translation>
    </message>
</context>
</TS>
