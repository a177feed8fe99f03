<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded 是一款互动性强、趣味十足的工具，可以帮助您判断自己的性格、分析自己的天性。它主要用于诊断一个人对待生活的情感态度和表达方式，帮助您更好地了解自己和他人。它描绘出 9 种不同的人格类型，并展示这些类型在压力之下和顺境之中如何变化。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机：开创您自己的网上生意，在线赚钱。您还可以为自己的网站获取本软件的完整品牌定制版。</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>点击此处访问：</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>点击此处了解详情。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AnswerOption</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>不确定</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1，一款基于 Rizuvizur 类型学的性格测试。
不带参数启动时，打开欢迎窗口。
Qt 的标准选项（-platform、-style、-reverse、-display 等）与任何 Qt 程序一样可用。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>此程序不接受参数。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>意外的参数“%1”。</translation>
    </message>
</context>
<context>
    <name>FrameWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Start Again</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐赠(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐赠(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>为本软件打上您网站的品牌，提升用户黏性和访问量。在此展示您网站的名称和链接。详见“帮助”，或点击此处了解更多。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机：开创自己的网上生意，在线赚钱。为您的网站获取本软件的品牌定制版。欢迎点击此处了解详情。</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>您的结果未能打印：这台计算机的打印系统没有运行。请启动打印系统，或咨询这台计算机的管理人员。</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>您的结果未能打印：打印系统没有响应。请稍后重试，或咨询打印机的管理人员。</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>您的结果未能打印：这台计算机上没有设置打印机。</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>您的结果未能打印：没有选择默认打印机。请在这台计算机的打印机设置中选择一台。</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>您的结果未能在 %1 上打印：打印系统没有接受该打印作业。请重试，或咨询打印机的管理人员。</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>您的结果未能在 %1 上打印。

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>您的结果未能在 %1 上打印：打印机要求输入密码。</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>您的结果未能打印：无法写入要打印的文件（%1）。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>应用程序已在运行。</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>没有只属于您的文件夹可供程序记录其正在运行，因此无法确保只运行一个副本。请将 XDG_RUNTIME_DIR 或 HOME 设为您自己的文件夹，然后重新启动程序。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>您是完美主义者吗？</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>您讨厌社交吗？</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>您容易信任别人吗？</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>您的组织能力强吗？</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>您愿意冒险吗？</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>您对自己的能力有信心吗？</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>您热爱他人、乐于助人吗？</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>您帮助别人时，会期待对方回报吗？</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>您渴望自由吗？</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>您为自己被别人需要而感到自豪吗？</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>您会撇下朋友不管吗？</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>您和身边的人在情感上联系非常紧密吗？</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>您能轻易接受失败吗？</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>您是工作狂吗？</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>您认为自己的成就代表了自己的个性吗？</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>您会任由别人摆布吗？</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>您的工作会受情绪左右吗？</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>您认为需要随着角色的变化不断改变自己的形象吗？</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>您觉得生活中缺少了什么吗？</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>您认为真爱并不存在吗？</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>您在情感上很敏感吗？</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>您有属于自己的独创性吗？</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>在一段关系中遇到阻碍时，您会轻易放弃吗？</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>哪怕是最私密的事情和感受，您也愿意与恋人分享吗？</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>您喜欢与人打成一片吗？</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>您的洞察力强吗？</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>您害怕被这个世界压垮吗？</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>您认为宗教信仰对自己并不重要吗？</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>您善于分析各种情况吗？</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>您知识渊博，并且关注社会吗？</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>您会只顾思考、迟迟不付诸行动吗？</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>遭到背叛时，您能很快释怀吗？</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>您缺乏安全感吗？</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>您天生做事果断吗？</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>您举止得体、顺从听话吗？</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>您能直面他人的怒火吗？</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>您能同时处理多项任务吗？</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>您是个悲观的人吗？</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>您喜欢给别人带来欢乐吗？</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>您赞成正面交锋吗？</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>您经常有挫败感吗？</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>您做事很难随性而为吗？</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>您喜欢拥有掌控他人的权力吗？</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>您是自己这一行的行家吗？</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>您难以理解他人情感上的细腻需求吗？</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>您的攻击性很强吗？</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>您能忍受羞辱吗？</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>您喜欢受人追捧、高调张扬吗？</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>您害怕与心爱的人分离吗？</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>您天生就很容易紧张吗？</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>您容易与人建立亲近的关系吗？</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>您觉得很难说“不”吗？</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>您做决定很快吗？</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>您觉得固执非但不能解决问题，反而会让问题更严重吗？</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>最受欢迎的 Orvane 在线论坛，Orvane 一切资讯的最佳来源。立即访问 </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> 网站</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>请尽可能如实地回答每个问题。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; 上一题(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>下一题(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一题(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一题(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>检查软件更新(&amp;C)</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>第 %1 题，共 54 题</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一题</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一题</translation>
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
        <translation>按键 %1 或 %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>已选择“%1”</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>最受欢迎的 Orvane 在线论坛</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>点击此处立即访问 </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> 网站</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>结果文档</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>您的结果未能保存到 %1。

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>已打印页数</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>正在准备打印文档…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>正在打印第 %1 页，共 %2 页…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>正在将文档发送到打印机…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>%1 上的打印机要求输入密码。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>这不是普通文件，因此无法保存结果。</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>原有文件已被部分覆盖，现已损坏。</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>原有文件未被更改。</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>保存您的 Rizuvizur 结果…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>富文本格式 (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>问题与回答</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>平衡型</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>您的人格类型：</translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>您的侧翼：</translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>您的人格类型：</translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>人格类型：</translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>侧翼：</translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>侧翼说明：</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>第 %1 型</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>结果图表中的柱形：</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Rizuvizur 测试结果</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>查看您的回答</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>结果报告</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>第 %1 型，%2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>第 %1 型，%2：%3%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>粘贴的文本过长，已被截短。</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>完美主义者</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>助人者</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>实干者</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>浪漫主义者</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>观察者</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>忠诚者</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>享乐主义者</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>保护者</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>调停者</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>您一直在追求完美，任何事情都无法让您满意。您有很强的强迫倾向，受内心的批评者驱使。您的主要目标是重拾内心的宁静，以达到真正的完美。在内心深处，您害怕自己是错的、坏的、邪恶的或容易堕落的。您非常理想主义，生活目标明确。您可能过于克制，显得拘谨刻板。您精力充沛，怀有崇高的社会理想。</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>您喜欢与人打交道，随时愿意帮助他人。您很看重自己在别人心中的重要性，渴望得到所有人的爱。与此同时，您最根本的恐惧是不被爱。您非常善于表达情感。您乐于支持和关心他人。您在服务于更高意志的过程中重拾谦逊。为了帮助有需要的人，您愿意多付出一份努力。您尽职尽责，不求回报。您慷慨大方，但可能占有欲较强。</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>您拥有冠军的价值观，是人生舞台上真正的主角。您会不惜一切代价避免失败。您喜欢受人钦佩，也能实现自己的目标。您总是全力以赴，希望自己能干，并最终取得成功。您喜欢赢，也善于赢。您非常在意自己的形象，专注力极强。您性格外向，非常善于建立人脉。</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>您属于敏感、内向的那一类人。您认为自己与众不同。您希望获得情感上的平衡，从而重新与本源相连。您重视个性、创造力，也重视美。消极的一面是，您可能容易羡慕和嫉妒他人，容易陷入忧郁和被抛弃的感觉。您天生情绪多变、富有戏剧性。您对艺术怀有非常浓厚的兴趣。</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>为了追求全知和真知，第 5 型把注意力集中在观察、隐藏和保留上。您在寻求真正的觉悟和灵性。您可能容易感到孤独，但也有足够的独立倾向。有时您可能在社交中感到不自在，而只要保持与外界的联系，这一点很容易克服。您思维敏锐，需要自己的私人空间。您独立自主，能够自我激励。您行事隐秘，与人疏离。</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>您非常忠诚，遭到背叛时可能反应强烈。您容易产生恐惧症，总体上非常谨慎、胆小，缺乏安全感。您饱受恐惧和焦虑之苦。别人只有证明了自己可靠，您才会信任他们。您倾向于远离会带来痛苦和悲伤的事物。您有时自相矛盾，但在其他方面很有责任感。您生性多疑，容易焦虑。</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>您总是在寻求明确的努力和专注的觉知，并将其投入到准备、想象和多种选择之中。您很容易分心。您的主要目标是找回头脑清醒的智慧，以便把工作做得精准。您极其活泼、热情洋溢、多才多艺、兴趣广泛。有时您可能有些孩子气。您也许不太有条理，但总能把工作完成。您随性而为，灵活多变。您通常静不下来，脑子里总是充满各种计划。</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>您看重公平、优势地位和影响力。您害怕受辱、被控制、无能为力或毫无防备。您的人生目标是重新找回对美德的理解，以接受更高的真理。您讨厌被控制，凡事自己做主。您意志坚强、务实、说话直率。您可能比较强势，总想按自己的方式行事。您不会回避正面冲突。您也可以慷慨大方、体贴关怀。</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>人如其名，您喜欢与每个人建立良好的关系。第 9 型的人虽然热爱和平，但在生活中您仍可能不得不面对冲突、争执和种种麻烦。您适应力强、有耐心，善于倾听。您需要表达自己的感受，而不是总让别人替您做决定。您往往会不惜一切代价避免争吵和冲突。您随和好相处，是很好的伙伴。</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>“侧翼”是指位于所得人格类型两侧之一的人格类型，它会极大地影响一个人的性格。</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>完美主义者</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>助人者</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>实干者</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>浪漫主义者</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>观察者</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>忠诚者</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>享乐主义者</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>保护者</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>调停者</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>本软件可能已有更新。</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>您要检查更新吗？</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod 是一款出色而有意义的软件，帮助人们了解自己的人格类型、分析自己的天性。它能找出您的主导人格，从而在为人处世和职业发展上为您提供帮助。它帮助人们理解自己与他人的关系，从而在人与人之间建立更牢固的纽带。RO Dive Ruvazaruv Ivodevod 采用 9 种不同的人格类型，展示这些类型在愉快和有压力的情境中如何反应和表现。 </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>需要回答 54 个问题，才能识别出您的人格类型。</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>最受欢迎的 Orvane 在线论坛，Orvane 一切资讯的最佳来源。立即访问 </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> 网站</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>立即开始测试</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐赠</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;X)</translation>
    </message>
</context>
</TS>
