<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>RO Dezizoviz Izuvaded is an interactive and interesting tool to judge your personality and analyze your nature. It is principally a diagnostic tool for one&apos;s emotional and expressive outlook on life, which empowers to understand better about self and others. It plots the 9 distinct personality types and depicts how these types move during stressful and under flourishing situations.</source>
        <translation>RO Dezizoviz Izuvaded は、あなたの性格を見極め、その本質を分析する、対話型の興味深いツールです。主に、人生に対する感情面や表現面での姿勢を診断するためのもので、自分自身と他者をより深く理解する助けとなります。9つの性格タイプを図に示し、それぞれのタイプがストレスのある状況と充実した状況でどのように変化するかを描き出します。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業して、オンラインで収入を得ましょう。本製品は、あなたのサイト専用の自社ブランド版としても入手できます。</translation>
    </message>
    <message>
        <source>Click here to visit </source>
        <translation>ウェブサイトはこちら：</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>詳しくはこちら</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>May Be</source>
        <translation>どちらとも言えない</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1, a personality test on the Rizuvizur typology.
Started without arguments, it opens its welcome window.
Qt&apos;s standard options (-platform, -style, -reverse, -display, ...) are taken as by every Qt program.</source>
        <extracomment>The first lines of the help the program prints for --help in a terminal; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — Rizuvizur 類型論に基づく性格テストです。
引数なしで起動すると、ようこそウィンドウを開きます。
Qt の標準オプション (-platform、-style、-reverse、-display など) は、ほかの Qt プログラムと同じように使えます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>Beside --help in the help the program prints in a terminal.</extracomment>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>Beside --version in the help the program prints in a terminal.</extracomment>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>This program takes no arguments.</source>
        <translation>このプログラムは引数を取りません。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as it was given.</extracomment>
        <translation>予期しない引数「%1」です。</translation>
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
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>名前を付けて保存(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
<context>
    <name>MenuEntries</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>ウェブサイトを見る(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>アップデートの確認(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>オンラインで稼ぐ(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>このソフトウェアについて(&amp;A)</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>このソフトをあなたのサイトのブランドで配布。サイト名とリンクをここに。常連も訪問者も増えます。詳しくは「ヘルプ」か、こちらをクリック。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業し、オンラインで収入を。このソフトを自社製品として配布できます。詳しくはこちらをクリック。</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Your result was not printed: the print system of this computer is not running. Start it, or ask whoever looks after this computer.</source>
        <translation>結果を印刷できませんでした。このコンピューターの印刷システムが動作していません。印刷システムを起動するか、このコンピューターの管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your result was not printed: the print system does not answer. Try again later, or ask whoever looks after the printer.</source>
        <translation>結果を印刷できませんでした。印刷システムが応答しません。しばらくしてからもう一度お試しいただくか、プリンターの管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your result was not printed: there is no printer set up on this computer.</source>
        <translation>結果を印刷できませんでした。このコンピューターにはプリンターが設定されていません。</translation>
    </message>
    <message>
        <source>Your result was not printed: no printer is chosen as the default one. Choose one in the printer settings of this computer.</source>
        <translation>結果を印刷できませんでした。既定のプリンターが選択されていません。このコンピューターのプリンター設定でプリンターを選択してください。</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the print system did not take the job. Try again, or ask whoever looks after the printer.</source>
        <translation>結果を %1 で印刷できませんでした。印刷システムがジョブを受け付けませんでした。もう一度お試しいただくか、プリンターの管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your result was not printed on %1.

%2</source>
        <translation>結果を %1 で印刷できませんでした。

%2</translation>
    </message>
    <message>
        <source>Your result was not printed on %1: the printer asked for a password.</source>
        <translation>結果を %1 で印刷できませんでした。プリンターからパスワードを求められました。</translation>
    </message>
    <message>
        <source>Your result was not printed: the file to print could not be written (%1).</source>
        <translation>結果を印刷できませんでした。印刷用のファイルを書き込めませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Application is already running</source>
        <translation>アプリケーションはすでに実行中です。</translation>
    </message>
    <message>
        <source>There is no folder of yours alone where the program can note that it runs, so it cannot make sure that only one copy runs. Set XDG_RUNTIME_DIR or HOME to a folder of yours and start it again.</source>
        <translation>プログラムが実行中であることを記録できる、ご自身専用のフォルダーがないため、同時に1つしか実行されないことを確認できません。XDG_RUNTIME_DIR または HOME にご自身専用のフォルダーを設定して、もう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>Are you a perfectionist?</source>
        <translation>完璧主義ですか？</translation>
    </message>
    <message>
        <source>Do you hate socializing?</source>
        <translation>人付き合いが嫌いですか？</translation>
    </message>
    <message>
        <source>Do you trust people easily?</source>
        <translation>人をすぐに信用しますか？</translation>
    </message>
    <message>
        <source>Do you have good organizational skills?</source>
        <translation>物事を段取りよく進めるのが得意ですか？</translation>
    </message>
    <message>
        <source>Are you ready to take risks?</source>
        <translation>リスクを取る覚悟がありますか？</translation>
    </message>
    <message>
        <source>Do you have faith in your abilities?</source>
        <translation>自分の能力を信じていますか？</translation>
    </message>
    <message>
        <source>Do you love people and helping them?</source>
        <translation>人が好きで、人の役に立つことが好きですか？</translation>
    </message>
    <message>
        <source>Do you expect returns from others for your help?</source>
        <translation>人を助けたら、その見返りを期待しますか？</translation>
    </message>
    <message>
        <source>Do you crave for freedom?</source>
        <translation>自由を強く求めていますか？</translation>
    </message>
    <message>
        <source>Do you have pride in yourself in being needed?</source>
        <translation>人に必要とされることに誇りを感じますか？</translation>
    </message>
    <message>
        <source>Do you ditch your friends?</source>
        <translation>友人を見捨てるほうですか？</translation>
    </message>
    <message>
        <source>Are you very emotionally related with people around you?</source>
        <translation>周りの人たちと心の結びつきがとても強いですか？</translation>
    </message>
    <message>
        <source>Do you accept failures easily?</source>
        <translation>失敗をすんなり受け入れられますか？</translation>
    </message>
    <message>
        <source>Are you a workaholic?</source>
        <translation>仕事中毒ですか？</translation>
    </message>
    <message>
        <source>Do you believe that your achievements represent you personality?</source>
        <translation>自分の成し遂げたことが、自分の人柄を表していると思いますか？</translation>
    </message>
    <message>
        <source>Do you allow others to dominate you?</source>
        <translation>他人の言いなりになってしまいますか？</translation>
    </message>
    <message>
        <source>Do you let your emotions control your work?</source>
        <translation>仕事が感情に左右されますか？</translation>
    </message>
    <message>
        <source>Do you believe there is a need to keep changing your image with your role?</source>
        <translation>役割に合わせて、自分のイメージを変え続ける必要があると思いますか？</translation>
    </message>
    <message>
        <source>Do you feel something is missing in your life?</source>
        <translation>人生に何かが欠けていると感じますか？</translation>
    </message>
    <message>
        <source>Do you believe that true love doesn&apos;t exist?</source>
        <translation>真実の愛など存在しないと思いますか？</translation>
    </message>
    <message>
        <source>Are you emotionally sensitive?</source>
        <translation>感情面で繊細なほうですか？</translation>
    </message>
    <message>
        <source>Do you have your own originality?</source>
        <translation>自分ならではの独創性がありますか？</translation>
    </message>
    <message>
        <source>Do you easily give up when you face obstacles in a relationship?</source>
        <translation>人との関係で壁にぶつかると、すぐにあきらめてしまいますか？</translation>
    </message>
    <message>
        <source>Would you share even the most personal information and feelings with your romantic partner?</source>
        <translation>恋人やパートナーには、ごく個人的なことや本音まで打ち明けられますか？</translation>
    </message>
    <message>
        <source>Do you like mingling with people?</source>
        <translation>人の輪に溶け込むのが好きですか？</translation>
    </message>
    <message>
        <source>Do you have good perception skills?</source>
        <translation>洞察力に優れていますか？</translation>
    </message>
    <message>
        <source>Do you possess the fear of being overwhelmed by the world?</source>
        <translation>世の中に圧倒されてしまうことを恐れていますか？</translation>
    </message>
    <message>
        <source>Is your religious faith unimportant to you?</source>
        <translation>宗教的な信仰は、自分にとって大切ではないと感じますか？</translation>
    </message>
    <message>
        <source>Are you good at analyzing situations?</source>
        <translation>状況を分析するのが得意ですか？</translation>
    </message>
    <message>
        <source>Are you knowledgeable and have social awareness?</source>
        <translation>博識で、社会への関心も高いですか？</translation>
    </message>
    <message>
        <source>Do you delay in taking action and only keep thinking?</source>
        <translation>考えるばかりで、行動を先延ばしにしがちですか？</translation>
    </message>
    <message>
        <source>Do you take betrayal easily?</source>
        <translation>裏切られても平気でいられますか？</translation>
    </message>
    <message>
        <source>Do you feel insecure?</source>
        <translation>自分に自信がないと感じますか？</translation>
    </message>
    <message>
        <source>Are you a decisive by nature?</source>
        <translation>もともと決断力があるほうですか？</translation>
    </message>
    <message>
        <source>Are you well behaved and obedient?</source>
        <translation>礼儀正しく、従順なほうですか？</translation>
    </message>
    <message>
        <source>Can you face others&apos; anger?</source>
        <translation>他人の怒りに向き合えますか？</translation>
    </message>
    <message>
        <source>Can you manage multiple tasks at the same time?</source>
        <translation>複数の作業を同時にこなせますか？</translation>
    </message>
    <message>
        <source>Are you pessimistic?</source>
        <translation>悲観的なほうですか？</translation>
    </message>
    <message>
        <source>Do you like entertaining people?</source>
        <translation>人を楽しませるのが好きですか？</translation>
    </message>
    <message>
        <source>Do you believe in confrontations?</source>
        <translation>正面から対立するのは良いことだと思いますか？</translation>
    </message>
    <message>
        <source>Do you often get frustrated?</source>
        <translation>思いどおりにならず、よくイライラしますか？</translation>
    </message>
    <message>
        <source>Do you lack spontaneity?</source>
        <translation>思いつきで気軽に行動するのが苦手ですか？</translation>
    </message>
    <message>
        <source>Do you like the power of controlling others?</source>
        <translation>人を思いどおりに動かす力を持つのが好きですか？</translation>
    </message>
    <message>
        <source>Are you a master of your trade?</source>
        <translation>自分の仕事のプロだと言えますか？</translation>
    </message>
    <message>
        <source>Do you fail to understand emotional and softer needs?</source>
        <translation>人の気持ちや繊細な欲求を理解するのが苦手ですか？</translation>
    </message>
    <message>
        <source>Are you very aggressive?</source>
        <translation>かなり攻撃的なほうですか？</translation>
    </message>
    <message>
        <source>Do you tolerate humiliation?</source>
        <translation>屈辱に耐えられますか？</translation>
    </message>
    <message>
        <source>Do you like to be popular and portray a very loud image?</source>
        <translation>人気者でいたい、派手に目立ちたいと思いますか？</translation>
    </message>
    <message>
        <source>Do you fear getting separated from my beloved ones?</source>
        <translation>愛する人たちと離れ離れになるのが怖いですか？</translation>
    </message>
    <message>
        <source>Are you very nervous by nature?</source>
        <translation>もともとかなり神経質なほうですか？</translation>
    </message>
    <message>
        <source>Do you bond well with people?</source>
        <translation>人と打ち解けて、絆を築くのが得意ですか？</translation>
    </message>
    <message>
        <source>Do you find it difficult to say no?</source>
        <translation>断るのが苦手ですか？</translation>
    </message>
    <message>
        <source>Are you a quick decision maker?</source>
        <translation>決断が早いほうですか？</translation>
    </message>
    <message>
        <source>Do you feel stubbornness increases rather than solve problems?</source>
        <translation>頑固さは問題を解決するよりも、かえって大きくすると思いますか？</translation>
    </message>
</context>
<context>
    <name>QuestionWizard</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Orvane の話題で一番人気のオンライン掲示板。Orvane のことなら何でもそろう最高の情報源。今すぐ </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> にアクセス</translation>
    </message>
    <message>
        <source>Remember to answer each question as truthfully as you can.</source>
        <translation>どの質問にも、できるだけ正直に答えてください。</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Back</source>
        <translation>&lt;&lt; 戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;&gt;</source>
        <translation>次へ(&amp;N) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit us Online</source>
        <translation>ウェブサイトを見る(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <translation>アップデートの確認(&amp;C)</translation>
    </message>
    <message>
        <source>Question No. %1 of 54</source>
        <translation>第%1問（全54問）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>キー %1 または %2</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>Read by screen readers after the question: the answer selected now; %1 is &quot;Yes&quot;, &quot;No&quot; or &quot;May Be&quot; as on the options.</extracomment>
        <translation>「%1」を選択中</translation>
    </message>
</context>
<context>
    <name>ResultDocumentWindow</name>
    <message>
        <source>The Most Popular Online Orvane Discussion Board</source>
        <translation>Orvane の話題で一番人気のオンライン掲示板</translation>
    </message>
    <message>
        <source>Click Here To Visit </source>
        <translation>今すぐ </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> にアクセス</translation>
    </message>
    <message>
        <source>Result document</source>
        <translation>結果ドキュメント</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>Your result was not saved to %1.

%2</source>
        <translation>結果を %1 に保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Pages printed</source>
        <translation>印刷済みのページ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Preparing the document for printing…</source>
        <translation>印刷用にドキュメントを準備しています…</translation>
    </message>
    <message>
        <source>Printing page %1 of %2…</source>
        <translation>%2 ページ中 %1 ページ目を印刷しています…</translation>
    </message>
    <message>
        <source>Sending the document to the printer…</source>
        <translation>ドキュメントをプリンターに送信しています…</translation>
    </message>
    <message>
        <source>The printer on %1 asks for a password.</source>
        <translation>%1 のプリンターがパスワードを求めています。</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>This is not a regular file, so it cannot hold the result.</source>
        <translation>これは通常のファイルではないため、結果を保存できません。</translation>
    </message>
    <message>
        <source>The file that was there was partly overwritten and is damaged.</source>
        <translation>元のファイルは一部が上書きされ、破損しています。</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>元のファイルは変更されていません。</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>Save Your Rizuvizur Result ....</source>
        <translation>Rizuvizur の結果を保存…</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>リッチテキスト形式 (*.rtf)</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>Questions-Answers</source>
        <translation>質問と回答</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス型</translation>
    </message>
    <message>
        <source>Your personality type is </source>
        <translation>あなたの性格タイプ：</translation>
    </message>
    <message>
        <source>Your Wing is </source>
        <translation>あなたのウイング：</translation>
    </message>
    <message>
        <source>Your Personality Type is </source>
        <translation>あなたの性格タイプ：</translation>
    </message>
    <message>
        <source>Personality Type: </source>
        <translation>性格タイプ：</translation>
    </message>
    <message>
        <source>Wing Name: </source>
        <translation>ウイング：</translation>
    </message>
    <message>
        <source>Wind Description: </source>
        <translation>ウイングの説明：</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Type %1</source>
        <translation>タイプ%1</translation>
    </message>
    <message>
        <source>Bar of the result chart: </source>
        <translation>結果グラフの棒：</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Ans</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Rizuvizur Test Reults</source>
        <translation>Rizuvizur テスト結果</translation>
    </message>
    <message>
        <source>Review Your Answer</source>
        <translation>回答の確認</translation>
    </message>
    <message>
        <source>Result report</source>
        <translation>結果レポート</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <extracomment>Read by screen readers for a bar of the chart before the result is in: %1 is the type&apos;s number, %2 its name.</extracomment>
        <translation>タイプ%1、%2</translation>
    </message>
    <message>
        <source>Type %1, %2: %3 %</source>
        <extracomment>Read by screen readers for a bar of the chart: %1 is the type&apos;s number, %2 its name, %3 the bar&apos;s height in percent.</extracomment>
        <translation>タイプ%1、%2：%3%</translation>
    </message>
</context>
<context>
    <name>RichTextBox</name>
    <message>
        <source>The pasted text was too long and has been shortened.</source>
        <translation>貼り付けたテキストが長すぎたため、切り詰めました。</translation>
    </message>
</context>
<context>
    <name>TypeCatalogue</name>
    <message>
        <source>The Perfectionist</source>
        <translation>完璧主義者</translation>
    </message>
    <message>
        <source>The Helper</source>
        <translation>援助者</translation>
    </message>
    <message>
        <source>The Performer</source>
        <translation>達成者</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <translation>ロマンチスト</translation>
    </message>
    <message>
        <source>The Observer</source>
        <translation>観察者</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <translation>忠実な人</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <translation>楽天家</translation>
    </message>
    <message>
        <source>The Protector</source>
        <translation>守護者</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <translation>調停者</translation>
    </message>
    <message>
        <source>You are always in search of perfection. Nothing is ever good enough for you. You are highly compulsive and driven by your inner critic. Your main goal is to reclaim a sense of serenity for true perfection. Somewhere you fear of being wrong, bad evil or corruptible. You are highly idealistic and purposeful in life. You may be self controlled and too prim and proper. You are highly energetic and have high social ideals.</source>
        <translation>あなたは常に完璧を追い求めています。何事にも決して満足できません。強迫的な傾向が強く、内なる批判者に突き動かされています。あなたの主な目標は、真の完璧さにつながる心の平穏を取り戻すことです。心のどこかで、自分が間違っていること、悪であること、堕落しやすいことを恐れています。理想が高く、目的意識を持って生きています。自制心が強く、堅苦しく几帳面すぎるところがあるかもしれません。エネルギッシュで、社会に対して高い理想を抱いています。</translation>
    </message>
    <message>
        <source>You like being associated with humans. You are always ready to help others. You possess a high level of feeling of importance. You desire to be loved by all. At the same time your basic fear is being unloved. You are highly emotionally expressive. You are supportive and care for people. You reclaim your sense of humility in service to a higher will. You go an extra mile to help others in need. You do your duty expecting nothing in return. You are generous but may be possessive.</source>
        <translation>あなたは人と関わることが好きです。いつでも進んで人を助けます。自分が大切な存在だという意識が強く、誰からも愛されたいと願っています。同時に、愛されないことを根本的に恐れています。感情をとても豊かに表現します。人を支え、思いやります。より高い意志に仕えることで、謙虚さを取り戻します。困っている人を助けるためなら、労を惜しみません。見返りを求めずに自分の務めを果たします。寛大ですが、独占欲が強いところもあるかもしれません。</translation>
    </message>
    <message>
        <source>These are the world values of a champion. You are the real player of life. You would like to avoid failures at all cost. You like being admired and accomplish your goals. You always try to give your best and like to be competent and finally successful. You like winning and are good at it. You are very conscious of your image and are highly focused. You are an extrovert and have great networking skills.</source>
        <translation>あなたはチャンピオンの価値観を持っています。人生という舞台の真の主役です。何としても失敗を避けたいと考えます。人から称賛されることを好み、目標を達成します。常に最善を尽くし、有能であること、そして最後には成功することを望みます。勝つことが好きで、実際に勝つのも得意です。自分のイメージを強く意識し、高い集中力を持っています。外向的で、人脈づくりに優れています。</translation>
    </message>
    <message>
        <source>You are the sensitive withdrawn kinds. You think of yourself to be special. You aim to achieve a sense of emotional equilibrium to reconnect with the original source. You value individuality, creativity and beauty as well.  The negative side is that you maybe envious, jealous and prone towards melancholy and a feeling of abandonment. You are temperamental and dramatic by nature. You are highly interested in arts.</source>
        <translation>あなたは繊細で、内にこもりがちなタイプです。自分は特別な存在だと考えています。心の平衡を得て、根源とのつながりを取り戻すことを目指します。個性や創造性、そして美を大切にします。マイナス面としては、人をうらやみ、嫉妬しやすく、憂うつや見捨てられたという気持ちに陥りやすいかもしれません。生まれつき気分の波が激しく、芝居がかった面があります。芸術に強い関心を持っています。</translation>
    </message>
    <message>
        <source>In hunt of the omniscience and knowing, the concentration of the Five goes to observing, hiding and withholding. You are in search for true realization and spirituality. You may be prone to loneliness but possess enough tendencies to be independent. Sometimes you may feel social awkward. This can be easily overcome by maintaining public attachments. You have a sharp intellect and need your privacy. You are independent and self motivated. You are secretive and isolated.</source>
        <translation>すべてを知り、理解することを求めるタイプ5は、観察し、身を隠し、内にため込むことに意識を向けます。あなたは真の悟りと精神性を探し求めています。孤独に陥りやすいかもしれませんが、自立できるだけの資質を十分に備えています。人付き合いをぎこちなく感じることもあるでしょう。これは、外の世界とのつながりを保つことで簡単に乗り越えられます。鋭い知性を持ち、プライバシーを必要とします。自立していて、自ら進んで行動できます。秘密主義で、孤立しがちです。</translation>
    </message>
    <message>
        <source>You are very loyal and may react strongly to betrayal. You suffer from phobias and are generally very cautious, fearful and insecure. You suffer from fear and anxiety. You are not trustful of people unless they have proven themselves. You tend to stay away from things that cause pain and sorrow. You are self-contradictory at times but other wise responsible. You have a suspicious and anxious nature.</source>
        <translation>あなたはとても忠実で、裏切りには強く反応するかもしれません。恐怖症を抱えやすく、全般にとても慎重で、怖がりで、不安を感じやすい性格です。恐れや不安に苦しんでいます。相手が信頼に値すると証明するまでは、人を信用しません。痛みや悲しみをもたらすものからは距離を置く傾向があります。時に矛盾した言動をとりますが、それ以外では責任感があります。疑い深く、心配性です。</translation>
    </message>
    <message>
        <source>You are always in the search for clear-cut effort and focused awareness, which goes to preparation, imagination, and manifold options. You are easily distracted. Your main goal is to salvage wisdom of clear-headedness for precise work. You are extremely lively, exuberant, multitalented and diverse. You may be childish at times. You may not be organized but always manage to get work done. You are spontaneous and versatile. You are generally restless and always full of plans.</source>
        <translation>あなたは常に、明確な努力と集中した意識を求めており、それは準備や想像、そしてさまざまな選択肢へと向かいます。気が散りやすいところがあります。あなたの主な目標は、的確な仕事のために、冷静な頭脳という知恵を取り戻すことです。非常に活発で、元気にあふれ、多才で、多彩な面を持っています。時には子どもっぽいこともあるでしょう。段取りは得意でないかもしれませんが、いつも何とか仕事をやり遂げます。思いつくままに行動し、何でも器用にこなします。たいてい落ち着きがなく、頭の中はいつも計画でいっぱいです。</translation>
    </message>
    <message>
        <source>You believe in fair dealing, supremacy and influence. You fear being mortified, controlled, powerless or defenseless. Your goal of life is to repossess your intellect of virtue in order to concede a higher truth. You hate being controlled and make your own decisions. You are strong willed, practical and blunt. You maybe be dominating and always believe in having your way. You do not shy away from confrontations. You can be generous and caring.</source>
        <translation>あなたは公正であること、優位に立つこと、影響力を持つことを重んじます。屈辱を受けること、支配されること、無力であること、無防備であることを恐れています。あなたの人生の目標は、より高い真理を受け入れるために、徳を見極める知性を取り戻すことです。人に支配されることを嫌い、物事は自分で決めます。意志が強く、現実的で、率直な物言いをします。支配的なところがあり、いつも自分のやり方を通そうとするかもしれません。対立を恐れません。寛大で、思いやりを示すこともできます。</translation>
    </message>
    <message>
        <source>You love developing good relationships with everyone as the name itself suggests. Though 9 are peace lovers but still you may have to face conflicts, disputes and complications in life. You are adaptable, patient and good listeners. You need to assert you own feelings and not always let others decide for you. You tend to avoid fights and confrontations at all costs. You are easy going and good company.</source>
        <translation>その名のとおり、あなたは誰とでも良い関係を築くことを好みます。タイプ9は平和を愛しますが、それでも人生では対立や争い、ごたごたに直面しなければならないこともあるでしょう。順応性があり、忍耐強く、聞き上手です。自分の気持ちをはっきり伝え、何でも他人任せにしないことが必要です。けんかや対立は何としても避けようとする傾向があります。おおらかで、一緒にいると楽しい人です。</translation>
    </message>
    <message>
        <source>The WING PERSONALITY is the personality type that is on either side of the generated personality and greatly influences the personality of the person.</source>
        <translation>「ウイング」とは、判定された性格タイプの両隣のどちらかにある性格タイプのことで、その人の性格に大きな影響を与えます。</translation>
    </message>
    <message>
        <source>The Perfectionist</source>
        <comment>inside a sentence</comment>
        <translation>完璧主義者</translation>
    </message>
    <message>
        <source>The Helper</source>
        <comment>inside a sentence</comment>
        <translation>援助者</translation>
    </message>
    <message>
        <source>The Performer</source>
        <comment>inside a sentence</comment>
        <translation>達成者</translation>
    </message>
    <message>
        <source>The Romantic</source>
        <comment>inside a sentence</comment>
        <translation>ロマンチスト</translation>
    </message>
    <message>
        <source>The Observer</source>
        <comment>inside a sentence</comment>
        <translation>観察者</translation>
    </message>
    <message>
        <source>The Trooper</source>
        <comment>inside a sentence</comment>
        <translation>忠実な人</translation>
    </message>
    <message>
        <source>The Epicure</source>
        <comment>inside a sentence</comment>
        <translation>楽天家</translation>
    </message>
    <message>
        <source>The Protector</source>
        <comment>inside a sentence</comment>
        <translation>守護者</translation>
    </message>
    <message>
        <source>The Mediator</source>
        <comment>inside a sentence</comment>
        <translation>調停者</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>このソフトウェアのアップデートが公開されている可能性があります。</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>アップデートを確認しますか？</translation>
    </message>
</context>
<context>
    <name>WelcomeWindow</name>
    <message>
        <source>RO Dive Ruvazaruv Ivodevod is a wonderful and meaningful software that helps people understand their personality type and analyze their nature. It generates your more dominant personality thus helping you in your dealings and profession. It helps people understand their relations with others thus developing much stronger bonds between people. RO Dive Ruvazaruv Ivodevod uses the 9 distinct personality types and shows how these types react and behave in happy and stressful situations. </source>
        <translation>RO Dive Ruvazaruv Ivodevod は、人が自分の性格タイプを理解し、その本質を分析するのに役立つ、すばらしく有意義なソフトウェアです。あなたの中で優勢な性格タイプを導き出し、人付き合いや仕事に役立てることができます。他者との関係を理解する助けとなり、人と人とのより強い絆を育みます。RO Dive Ruvazaruv Ivodevod は9つの性格タイプを用いて、それぞれのタイプが幸せな状況とストレスのある状況でどのように反応し、行動するかを示します。 </translation>
    </message>
    <message>
        <source>There are 54 Questions which need to be answered to recognize your personality type.</source>
        <translation>性格タイプを判定するには、54の質問に答える必要があります。</translation>
    </message>
    <message>
        <source>The Most Popular Online Orvane Discussion Board. Best Resource For Everything Orvane. Visit </source>
        <translation>Orvane の話題で一番人気のオンライン掲示板。Orvane のことなら何でもそろう最高の情報源。今すぐ </translation>
    </message>
    <message>
        <source> Now</source>
        <translation> にアクセス</translation>
    </message>
    <message>
        <source>Test Yourself Now</source>
        <translation>今すぐテストを始める</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
</context>
</TS>
