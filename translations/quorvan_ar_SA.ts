<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>الألعاب المضافة في الشهر الماضي</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>إجمالي الألعاب المدعومة</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>إجمالي الاتصالات هذا الأسبوع</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>عدد الخوادم</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>حول Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>تفاصيل الحساب</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>مزوّد الميزة</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>الاشتراك</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>حالة الحساب</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>وصول غير محدود</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>تمت إضافة %1 %2 إلى قائمة السماح.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>تطبيقات</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون تغيير</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>عملية قيد التشغيل</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>استعراض ملف</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>الاختيار من العمليات النشطة</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>اختر ملف .exe أو اسحبه وأفلته هنا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>إضافة إلى قائمة السماح</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>استخدام المسارات المحلية أولاً</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>سيفضّل Quorvan المسارات التي تبدأ من موقعك</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>تفضيل مسارات IPv6</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>سيفضّل Quorvan مسارات IPv6</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>التنزيل من شبكة Quorvan CDN</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>استخدام خادم لعبة محدد</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>مسارات Tandora®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>مسارات TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>مسارات UDP</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>رابط الإحالة الخاص بي</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>تم نسخ الرابط إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>غرب الولايات المتحدة</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>شمال كاليفورنيا / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>أم ش</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>شرق الولايات المتحدة</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>شمال فيرجينيا / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>غرب أوروبا</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>أيرلندا / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>وسط أوروبا</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>فرانكفورت / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>آسيا والمحيط الهادئ - الشمال الشرقي</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>طوكيو / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>أم ج</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>كيب تاون / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>الشرق الأوسط</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>البحرين / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ش أ</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>آسيا والمحيط الهادئ - الجنوب</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>مومباي / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>آسيا والمحيط الهادئ - الجنوب الشرقي</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>سيدني / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>تعذّر فتح العنوان %1 في متصفحك.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>تعذّر إنشاء مجلد خاص للتحديث في %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>خطأ في دليل التطبيقات</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;ادخل الحلبة!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>أظهر مهاراتك في &lt;b&gt;البطولة &lt;/b&gt; الوطنية &lt;b&gt;الأولى&lt;/b&gt; &lt;br&gt; و&lt;b&gt;نافس على جوائز نقدية.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; حيث يتواصل الأبطال!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>لك</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>لا تتيح هذه اللعبة اختيار الخادم %1.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>تلقائيًا</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>يدويًا</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>من المجتمع</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>خادم المجتمع</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>تم تغيير اللغة</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>الأقصى (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>الأدنى (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>تم تغيير حجم النافذة</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>بروتوكول TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>بروتوكول UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>يوفّر البروتوكول الموجّه بالاتصال تواصلاً موثوقًا مع ميزات كثيرة.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>يوفّر بروتوكول النقل الآني بدون اتصال تواصلاً أسرع لكن بموثوقية أقل.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>مغامرة</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>آركيد</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>باتل رويال</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>بطاقات</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>تعاوني</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>قتال</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>هاك آند سلاش</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>رعب</translation>
    </message>
    <message>
        <source>MMORPG</source>
        <translation>MMORPG</translation>
    </message>
    <message>
        <source>Moba</source>
        <translation>MOBA</translation>
    </message>
    <message>
        <source>Racing</source>
        <translation>سباق</translation>
    </message>
    <message>
        <source>RPG</source>
        <translation>RPG</translation>
    </message>
    <message>
        <source>RTS</source>
        <translation>RTS</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <translation>عالم مفتوح</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>تصويب</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>محاكاة</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>سولز لايك</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>رياضة</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>استراتيجية</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>بقاء</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>دفاع الأبراج</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>TCG</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>أدوار</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>كيف يعمل</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>استكشف والعب</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>العب على أفضل خوادم المجتمع مع تحسين Quorvan المجاني، لتحصل على أداء شبكة أفضل في الألعاب الخاصة.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>لا شيء يطابق بحثك أو عوامل التصفية.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>استكشف خيارات أخرى. &lt;a href=&quot;#&quot;&gt;عرض كل الألعاب&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>تحسين الخادم</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>الانتقال إلى الاتصالات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>لم يتم تحسين الاتصال</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>تعذّر الوصول إلى خادم Quorvan الخاص بلعبتك، لذلك لم يتم تحسين اتصالها. سيحاول Quorvan مجددًا مع الاتصال التالي للعبة؛ وإذا استمر ذلك، فتحقق من اتصالك بالإنترنت.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>تفاصيل اتصال %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>الحالة العامة</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>خادم Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>البروتوكول / المنفذ</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>أعلى زمن استجابة</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>أدنى زمن استجابة</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>آخر زمن استجابة</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>متوسط زمن الاستجابة</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>اتصال البيانات</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>البايتات المرسلة</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>البايتات المستلمة</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>رسم زمن الاستجابة</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>تفاصيل المسار</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>خادم Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>خادم اللعبة</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>تم تفعيل الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>تفاصيل الاتصال</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>لا توجد اتصالات نشطة</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>فعّل التحسين لأداء أفضل. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>تحتاج إلى إرشاد؟ &lt;a href=&quot;#&quot;&gt; الدليل التعليمي &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>أين تريد فحص زمن الاستجابة؟</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>اختر اللعبة والخوادم المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو اترك الكل محددًا لفحص جميع الخوادم المتاحة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>مناطق الخوادم المتاحة: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>تغيير اللعبة</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>منطقة الخادم</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>مواقع الخوادم</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس زمن الاستجابة غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>بروتوكول الخادم</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>تلقائي (موصى به)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>جارٍ إعادة تشغيل الوكيل</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> هل تريد بالتأكيد مسح هذه الاستثناءات؟ </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>هل تريد بالتأكيد إعادة ضبط الإعدادات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>حجم النافذة</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>سيتعيّن عليك إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>الوظيفة غير متاحة</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>تعرّف على محلل الشبكة</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>تعرّف</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>الوقت الفعلي</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>فحص زمن الاستجابة</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>ما هذا؟</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>البوابة: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>تعذّر العثور على البوابة: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>تم رصد ارتفاع مفاجئ (%1 مللي ثانية)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>تم رصد فقدان للحزم</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>انتهت مهلة تحليل DNS</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>فشل البحث عن المضيف %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>الإنترنت</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>كيف يعمل</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>الماسح</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>المراقبة في الوقت الفعلي</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>زمن الاستجابة للألعاب</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>قبِل خادم التشخيص %1 الاتصال لكنه لم يردّ. تأكد من أن %1 خادم تشخيص وأنه يعمل، ثم ابدأ من جديد.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>لم يردّ خادم التشخيص %1. تأكد من صحة العنوان ومن أن الخادم يعمل، ثم ابدأ من جديد.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>لم يُعثر على عنوان خادم التشخيص %1. تأكد من صحة العنوان.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>أغلق خادم التشخيص %1 الاتصال دون أن يردّ.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>يتعذر الوصول إلى خادم التشخيص %1 (%2). تأكد من صحة العنوان ومن أن الخادم يعمل، ثم ابدأ من جديد.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>أُلغي الاتصال بخادم التشخيص %1:%2.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>انقطع الاتصال بخادم التشخيص (%1). لم يعد السجل يُرسل إليه.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>بدأت المراقبة</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>توقفت المراقبة</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>مخطط مسار اللعبة</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>تحديث المخطط</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>تم تحديث المخطط بنجاح.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>فشل تحديث المخطط. حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>تم تفعيل الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>نستخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>زمن الاستجابة المتوقع (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>زمن الاستجابة المتوقع</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>خادم Quorvan</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>عرض الدليل التعليمي</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>مسارات بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>احصل دائمًا على أفضل مسارات الاتصال عبر إعطاء الأولوية تلقائيًا لأسرع الطرق بينك وبين خادم اللعبة. زمن استجابة أقل وثبات أكبر.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>العب على خوادم خاصة أنشأها المجتمع، باستخدام مسارات محسّنة بينك وبين خادم اللعبة.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>تعزيز
FPS</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>بفضل التعديلات الذكية، يضبط تعزيز FPS إعدادات النظام المتقدمة ويحرّر الموارد لإعطاء الأولوية لأداء اللعبة، ليقدّم جهازك أكثر مما تتوقع.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>افحص شبكتك لاكتشاف المشكلات وتحليل الأداء، واعرض زمن استجابة عدة خوادم ألعاب حسب المنطقة، وراقب الاتصال بالخادم في الوقت الفعلي مع تتبّع زمن الاستجابة والتذبذب وفقدان الحزم.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>هل لديك أكثر من اتصال بالإنترنت؟ يحدد الإنترنت المتعدد أفضل شبكة متاحة  لمنع الانقطاعات والتقلبات. اضمن أقصى ثبات لتستمر لعبتك دون انقطاع!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>مُشكِّل حركة المرور</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>يضمن مُشكِّل حركة المرور تركيز شبكتك على التطبيقات المحسّنة عبر تقييد استهلاك النطاق الترددي للأنشطة الأخرى. يمكنك أيضًا إضافة استثناءات لإبقاء التطبيقات المهمة خارج الحدود المضبوطة.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>هل أنت مستعد لتعزيز تجربتك؟</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>أنت هنا بفضل شراكتنا الرسمية مع Discord. مع Quorvan تحصل على:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>تعذّر تحديد خوادم DNS الخاصة بالنظام</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>الشبكة المحلية</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>خادم DNS المحلي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>تحليل DNS لا يعمل، تحقّق من إعدادات DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>العب</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>حدث خطأ أثناء التحميل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>إضافة استثناء</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>اختر التطبيقات التي تتجاوز حدود السرعة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>إضافة App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لم تتم إضافة استثناءات</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>أضف تطبيقات تتجاوز قيود السرعة. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>تنزيلات بلا قيود؟ &lt;a href=&quot;#&quot;&gt; إضافة تطبيق &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>مسح الاستثناءات</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>هل تريد بالتأكيد مسح كل الاستثناءات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;تخطٍّ&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;المتابعة لاحقًا&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>تعلّم كيفية إعداد لعبة.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>تخطي الدليل التعليمي</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>هذه محاكاة لإعداد المسار. بعد إكمال الدليل التعليمي، اتبع التعليمات لإعداد لعبتك.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>إدارة اتصالاتك المحسّنة</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>الوصول السريع إلى إعدادات الاتصال لكل لعبة محسّنة. أضف التطبيقات أو أزلها، وفعّل التحسينات أو أوقفها.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>اختر اللعبة أو التطبيق المراد تحسينه</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>عند النقر لإضافة اتصال، سيتم نقلك إلى مكتبتنا. استخدم البحث أو عوامل التصفية للعثور بسرعة على التطبيق الذي تريد تحسينه.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>تحدد هذه القاعدة مسارات Quorvan المستخدمة بينك وبين خادم اللعبة. اختر بين الوضع التلقائي (موصى به) والوضع اليدوي.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>اختر مسارًا</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>في الوضع التلقائي، ما عليك إلا اختيار منطقتك وسنجد لك أفضل خادم. في الوضع اليدوي، اختر منطقة أولاً ثم خادمًا. ولمساعدتك على القرار، يُعرض زمن الاستجابة لكل خادم.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>ما الإعدادات المتقدمة؟</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>موصى بها للمستخدمين ذوي الخبرة في الشبكات، وتتيح لك هذه الخيارات تخصيص اتصالك عبر ضبط أولوية المسارات حسب الدولة وتفعيل دعم IPv6 وإعداد البروتوكولات. وإلا فإن الإعدادات الافتراضية تضمن الأداء الأمثل.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>حدّث مسارات Quorvan عند الحاجة</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>يمكنك هنا تحديث جميع المسارات من جديد. ستتكرر عملية التحليل والتحميل نفسها التي تتم بعد تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>جاهز للتحسين</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>بعد اختيار التطبيق والمسار، انقر على &quot;تطبيق المسارات&quot; لتحسين اتصالك. والآن ابدأ لعبتك واستمتع!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>إذا أردت إيقاف التحسين</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>يمكنك تعطيل الاتصال في أي وقت باستخدام هذا الزر أو بطاقة الاتصال في الرئيسية والاتصالات. عند التعطيل، يعود اتصالك بخوادم اللعبة إلى الإعدادات الافتراضية لمزوّد الإنترنت.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>تعلّم كيفية إعداد مسار</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>ابدأ خطوة بخطوة</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>لم تُنهِ الدليل التعليمي بعد</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;متابعة الدليل التعليمي&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>الملف في %1 أكبر من %2 بايت</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>لم يكتمل تنزيل %1 خلال %2 ثانية</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>خطأ في الشبكة %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>تقلّل تقنية Energy Efficient Ethernet (EEE) استهلاك الطاقة أثناء فترات نشاط البيانات المنخفض، لكنها تؤثر في الأداء. ولتعطيل EEE الآن، يجب إعادة تشغيل محوّلات الشبكة وستنقطع اتصالات الإنترنت.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>هل تريد تعطيل EEE وإعادة تشغيل محوّلات الشبكة الآن؟</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>لعبة الدليل التعليمي</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>اختر منطقة أو خادمًا أولاً.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>ابدأ اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>تمت إعادة ضبط الإعدادات بنجاح.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>تم تعطيل المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>اختر القارة أو المنطقة الأقرب إلى خادم اللعبة للحصول على أفضل أداء.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>عرض بيانات الاتصال وأداء العتاد</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>فعّل واجهة اللعبة المتراكبة لعرض زمن الاستجابة وإحصاءات أداء العتاد في الوقت الفعلي مباشرة على شاشتك أثناء اللعب. تابع سرعة الاتصال واستخدام النظام دون مغادرة اللعبة.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>يعطّل إعداد التحسين. قد يتسبب في قطع الاتصال.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>إعادة توجيه تسجيل الدخول</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>إعادة التحسين</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>إعادة تحسين كل المسارات</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>هل تريد حقًا تحسين كل المسارات من جديد؟ قد يستغرق ذلك بضع ثوانٍ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>نعم، أعد التحسين</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>اختر خادمًا آخر لتحسين تجربة اللعب</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>ليس ما كنت تأمله؟ &lt;a href=&quot;#&quot;&gt; مركز المساعدة &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>لا يوجد مسار للعبة بعد</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>اختر مسارًا لتحسين تجربة اللعب. سيظهر المخطط هنا.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>تحتاج إلى إرشاد؟ &lt;a href=&quot;#&quot;&gt; الدليل التعليمي &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>تم تحسين المسارات بنجاح.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>إعادة ضبط إعدادات التطبيق</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>سيؤدي هذا إلى إعادة ضبط إعدادات المسار لهذا التطبيق، ومسح أي مسارات مطبّقة وإعدادات متقدمة.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>هل تريد المتابعة؟ </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>مسار IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>مسار IPv4</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>تم الاكتشاف</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>الحزم المرسلة</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>الحزم المستلمة</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>طلب لعبة</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>ابحث عن لعبة أو فئة أو موضوع</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>لم تجد ما تريده؟ &lt;a href=&quot;#&quot;&gt; طلب لعبة &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>تعطيل %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>إعداد</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>النتائج: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>ابحث عن لعبة</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>لم نعثر على &quot;%1&quot;. قد لا تكون اللعبة متاحة لقياس زمن الاستجابة حاليًا.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>قياس زمن الاستجابة غير متاح</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>قد تكون مشكلة في الخادم أو خطأً مؤقتًا. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>كل البرامج</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>تمت استعادة الإعدادات!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>تمت استعادة إعدادات الاستخدام إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>تمت استعادة إعدادات المسار إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>إعادة ضبط إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>ستتم إعادة تشغيل اتصالك بالإنترنت مؤقتًا لتطبيق هذه التغييرات. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>الاستخدام</translation>
    </message>
    <message>
        <source>route</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>استعادة إعدادات %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>هل تريد بالتأكيد استعادة إعدادات %1؟</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>نعم، استعِد</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>تعذّر تعديل التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>تعذّر تغيير طريقة إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>برنامج تشغيل Beta - WFP غير متاح</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>برنامج تشغيل Legacy - NDIS غير متاح</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2ميغاهرتز</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>الاستخدام</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>تحتاج إلى مساعدة؟ احصل على الدعم عبر القنوات أدناه.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>أسئلة متكررة</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>تحدّث إلى الدعم</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>انضم إلى المجتمع</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>الأدلة التعليمية</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>اكتشف أدلة تعليمية لتحسين تجربة اللعب.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>احصل على المساعدة التي تحتاجها من فريق الدعم المخصص لدينا.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>انضم إلى خادم Discord الخاص بنا للحصول على الدعم والمساعدة في الوقت الفعلي من مجتمع اللاعبين.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>انتقل إلى</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>نتائج زمن الاستجابة السابقة</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>آخر نتيجة </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>معلومات العتاد</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>الانتقال إلى الإعدادات العامة</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>أحدث الألعاب المضافة</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>فشل إعادة تعيين مفتاح الاختصار {%1, %2}، GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>خطأ في مفتاح الاختصار</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>استلام</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>لقد حصلت على </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>عنصر نادر!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>معك في اللعبة!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>افتح واكتشف</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>يدعم IPv6 فقط</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 العام:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>يدعم IPv4 فقط</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك كما اخترت. الإنترنت المتعدد نشط.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>فشل ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>يُرجى التحقق من إعداداتك والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>ضبط ترتيب أولوية الشبكات</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>المزوّد:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 للواجهة:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>يدعم IPv6 فقط</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 العام:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 العام:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>يدعم IPv4 فقط</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>اختر أولوية لكل شبكة.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>بيانات الجلسة الأخيرة</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>تقييم الاتصال</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى زمن استجابة</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط زمن الاستجابة</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>متوسط التذبذب</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>لا توجد اتصالات بعد</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>اعرض بيانات جلستك الأخيرة هنا وقيّم جودتها.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>جاهز للتحسين؟ &lt;a href=&quot;#&quot;&gt; إضافة اتصال &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>جارٍ البحث عن تحديثات... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>فشل تحليل المسارات: لم يبدأ التحسين</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>جارٍ تحليل المسارات</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>كل المناطق</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>أمريكا الشمالية</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>أمريكا الجنوبية</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>أوروبا</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>آسيا</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>أوقيانوسيا</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>القارة القطبية الجنوبية</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>منصة</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>لتحسين الألعاب</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>العب على أفضل مسار</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>يُختار مباشرةً لكل مباراة</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>تقنية المسارات المتعددة</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>‎-38%</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>متوسط زمن الاستجابة على المسارات الطويلة</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>2 مليون</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>جلسة لعب عبر مساراتنا كل شهر</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>زمن استجابة أقل</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>مسارات مستقرة</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>فقدان أقل للحزم</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>تعذّر الحصول على معلومات العتاد.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>جارٍ تسجيل الدخول</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>جارٍ تحميل التطبيقات</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>جارٍ تحميل الإعدادات</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>تغيّر خادم المصادقة. يُرجى إدخال البريد الإلكتروني وكلمة المرور مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>تعذّر انتظار المتصفح على المنفذ %1</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>تمت المصادقة بنجاح. يمكنك إغلاق هذه الصفحة والعودة إلى تطبيق Quorvan</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>يتعذر تسجيل الدخول: فشل الاتصال الآمن بخدمة تسجيل الدخول. لم يتمكن الخادم الذي ردّ من إثبات أنه خدمة تسجيل الدخول؛ ربما يستخدم برنامج آخر عنوانه. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>يتعذر تسجيل الدخول: يتعذر الوصول إلى خدمة تسجيل الدخول. تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>يتعذر تسجيل الدخول: لم تردّ خدمة تسجيل الدخول. حاول مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>البريد الإلكتروني أو كلمة المرور غير صحيحة</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>يُرجى تسجيل الدخول على %1 لتفعيل حسابك</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>يُرجى تأكيد بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>لا يمكنك المشاركة في هذا الاختبار التجريبي المغلق</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>خطأ داخلي: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>خطأ غير معروف: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>لا يمكن ترك البريد الإلكتروني فارغًا</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>يُرجى إدخال بريد إلكتروني صالح</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>أدخل البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>لا يمكن ترك كلمة المرور فارغة</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>إبقائي مسجلاً للدخول</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;يتطلب تسجيل دخولك عبر Discord تأكيدًا!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>الانتقال إلى بوابة Quorvan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>المتابعة باستخدام Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>التسجيل</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>السجلات المسجلة</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>الوقت | الأحداث</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>تمت إزالة الخادم</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>جارٍ التحقق من التحديثات...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>سيتم إغلاق اتصالات الشبكة للتطبيق الذي يمر عبر الوكيل.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>إعادة ضبط إعدادات الشبكة</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>تم تسجيل الدخول إلى هذا الحساب للتو من جهاز آخر</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>يمكنك تسجيل الدخول على جهاز واحد فقط في كل مرة بالحساب نفسه.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>يجب أن يسجّل كل شخص الدخول بحسابه الخاص.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>اعرف المزيد هنا</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>حسنًا، إغلاق</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>تم تحديث قواعد الاتصال</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>حدّثنا مناطق شبكتنا لآسيا وأوقيانوسيا.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>مع إضافة أوقيانوسيا، قد تحتاج القواعد الحالية إلى التحديث. لديك حاليًا قواعد اتصال تستخدم آسيا، فهل تريد تغييرها؟</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>التغيير إلى أوقيانوسيا</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>الإبقاء على آسيا</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>جارٍ إعادة الضبط، يُرجى الانتظار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>تمت إعادة ضبط إعدادات الشبكة. أعد تشغيل الكمبيوتر لإكمال العملية.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>يُرجى الانتظار أو &lt;a href=&quot;%1&quot;&gt; المتابعة دون تسجيل دخول تلقائي &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 جديدة</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>رسائل</translation>
    </message>
    <message>
        <source>message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>تعذّر اكتشاف الشبكة بكل الطرق المتاحة</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>قد لا يعمل Quorvan بشكل صحيح. يُرجى التواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>لم يتم حفظ الإعدادات. هل تريد حقًا المغادرة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>نعم، أريد المغادرة</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>تجربة </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> الخاصة بك</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>محسّنة</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>تضمن &lt;b&gt;تقنيتنا المحسّنة بالذكاء الاصطناعي&lt;/b&gt; اتصالاً مستقرًا.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>حان الوقت للارتقاء
باتصالك إلى</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>المستوى التالي!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>هناك &lt;b&gt;أكثر من 2000 لعبة&lt;/b&gt; لك &lt;br&gt;لتلعبها عبر الإنترنت بـ&lt;b&gt;جودة&lt;/b&gt; و&lt;br&gt;&lt;b&gt;سرعة&lt;/b&gt; اتصال عالية.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>لماذا اخترتنا للارتقاء&lt;br&gt; بـ&lt;b&gt;تجربة&lt;/b&gt; اللعب الخاصة بك؟</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>معدل إطارات منخفض، لعب متقطع</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>تعذّر تحسين مسارات الخادم</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>النظام يبطئ الأداء</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>زمن استجابة مرتفع، واستجابة بطيئة</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>صعوبة اختيار الخادم الأقل تأخيرًا</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>اتصال غير مستقر أو متقلب</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>إنشاء حساب</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>سأطّلع عليه لاحقًا</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>فهمت!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>تطبيق الواجهة المتراكبة داخل اللعبة</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>لتطبيق الواجهة المتراكبة داخل اللعبة، يجب تعطيل هذا الخيار في تعزيز FPS.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>خذني إلى هناك</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>&quot;إيقاف عدادات أداء Windows” مفعّل حاليًا</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>الواجهة المتراكبة داخل اللعبة غير متاحة على هذا النظام.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>وكيل Quorvan معطّل حاليًا</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>لتحسين هذا الاتصال، يجب تفعيل وكيل Quorvan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>التفعيل وتطبيق المسارات</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>تم تطبيق المسارات بنجاح!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>ابدأ اللعبة واستمتع باتصال مستقر.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>اختر منطقة أو خادمًا أولاً.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>تطبيق المسارات</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>الخادم غير متاح</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>اختر خادمًا آخر لمواصلة تحسين %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>اختر منطقة أو خادمًا</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>اعرف المزيد </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>لا يوجد مسار إلى خادم الاختبار</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>تم تحديث الشبكات</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>تم سرد جميع الشبكات المتاحة للإنترنت المتعدد.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>استخدم أكثر من اتصال في الوقت نفسه لتحسين تطبيقاتك ومنع انقطاع جلساتك.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>تحديث الشبكات</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>تحقّق مما إذا كانت هناك شبكات جديدة متاحة.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>الإعدادات المتقدمة</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>الإنترنت المتعدد غير مدعوم في “Legacy - NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>جارٍ التعرّف على الاتصالات</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>انقر لتشغيل الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>لن يستغرق ذلك سوى بضع ثوانٍ... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>استخدم اتصالات متزامنة. مثالي للمستخدمين الذين لديهم أكثر من مزوّد.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>انتقل إلى “Beta - WFP” في &lt;a href=&quot;settings&quot;&gt;طريقة إعادة توجيه الحزم&lt;/a&gt; (الإعدادات العامة) لاستخدام الإنترنت المتعدد.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>تنبيه:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>لضمان ثبات الاتصال، يجب تحديد خدمتي إنترنت نشطتين على الأقل.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>يمكنك أيضًا تحديد واجهات الشبكة المحددة التي تريد استخدامها فقط.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>استخدام خدمة إنترنت واحدة لن يحسّن الثبات.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>ستستهلك جميع واجهات الشبكة المحددة بيانات.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Quorvan الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة سبب ذلك؟ &lt;a href=&apos;#&apos;&gt;عرض الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>تم تغيير أولويات الشبكة</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>سينقطع اتصالك بالإنترنت لفترة وجيزة حتى تسري التغييرات.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>إذا اخترت عدم التطبيق الآن، فستسري الإعدادات عند إعادة تشغيل جهازك في المرة القادمة.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>سأفعل ذلك لاحقًا</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>نعم، أعد تشغيل الاتصالات</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>تم ضبط أولوية الشبكة!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>تم ترتيب أولوية اتصالاتك كما اخترت. الإنترنت المتعدد نشط.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>هناك شيء على نظامك يمنع Quorvan من تشغيلها.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>عدم توفر صلاحيات المسؤول أثناء التثبيت</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>تثبيت برنامج تشغيل غير سليم، يلزم إعادة التثبيت</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث Windows حديث</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>برنامج التشغيل غير مدعوم</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>شغّل Quorvan كمسؤول وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>أعد تشغيل جهازك وحاول مرة أخرى</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>ألغِ تثبيت Quorvan وثبّته من جديد</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>إذا استمر الخطأ، يُرجى</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>التواصل مع الدعم</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>بياناتي</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan يعمل</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan متوقف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>لم تجد ما تريده؟ &lt;br&gt; &lt;a href=&quot;#&quot;&gt; طلب لعبة &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(المسارات:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>تعذّر اكتشاف الشبكة باستخدام %1 لأن مزوّد الإنترنت يحدّ من عدد الطلبات.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>هل تريد تغيير الطريقة إلى %1 والمحاولة مرة أخرى؟</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>ابق على اطلاع</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>عرض كل المنشورات</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>اطّلع عليه!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>لديك رسالة جديدة</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 جديدة</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>رسائل</translation>
    </message>
    <message>
        <source>message</source>
        <translation>رسالة</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>جاهز للتحسين؟</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>أضف لعبة أو تطبيقًا واضمن أفضل مسار اتصال.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— مللي ثانية</translation>
    </message>
    <message>
        <source>%1 FPS</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>GPU %1%</source>
        <translation>GPU %1%</translation>
    </message>
    <message>
        <source>CPU %1%</source>
        <translation>CPU %1%</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>تعزيز الكمبيوتر</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>تعديلات النظام</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف الذاكرة</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>تحسينات أداء النظام</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>أداء عالٍ</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> مللي ثانية</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>فشل اختبار زمن الاستجابة للمنطقة</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>اكتمل اختبار زمن الاستجابة للمنطقة</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>جارٍ قياس زمن الاستجابة لمناطق اللعبة المحددة</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>قد تكون مشكلة في الشبكة أو خطأً مؤقتًا.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>عرض نتائج زمن الاستجابة للمناطق.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>لن يستغرق ذلك سوى بضع ثوانٍ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>إعادة اختبار زمن الاستجابة</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>افحص زمن استجابة اللعبة</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>اعرض زمن استجابة عدة خوادم للعبة حسب المنطقة التي تختارها.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>اختر لعبة لقياس زمن الاستجابة</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>أفضل الخوادم</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>أسوأ الخوادم</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>منطقة الخادم (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>منطقة الخادم (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>أعلى زمن استجابة</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>أدنى زمن استجابة</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>متوسط زمن الاستجابة</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>الخادم لا يستجيب</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>التواصل مع الخادم غير متاح لهذه المنطقة</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>لم يتم فحص زمن الاستجابة بعد</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>افحص تأخير اللعبة دون Quorvan. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>هل تريد اختبار الأداء؟ &lt;a href=&quot;#&quot;&gt;اختر لعبة لقياس زمن الاستجابة&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>سيئ</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>ممتاز</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>قيّم اتصالك</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>ساعدنا على فهم اختيارك! أخبرنا بأسبابك. رأيك مهم!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>إزالة التعليق</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>إضافة تعليق</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> هل تريد بالتأكيد تسجيل الخروج؟ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>خطأ في الوكيل</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>لا توجد طرق متاحة لإعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>جارٍ تشغيل الوكيل</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>جارٍ إيقاف الوكيل</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>جارٍ تغيير إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>إلى %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>الوكيل غير نشط</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>يبدو أن جدار حماية يحظر برنامج تشغيل Quorvan. سيتم تغيير طريقة إعادة توجيه الحزم في محاولة لحل المشكلة.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>حظر جدار الحماية Quorvan.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>يُرجى تعطيل جدار الحماية أو إضافة Quorvan إلى الاستثناءات. إذا استمر الخطأ، تواصل مع الدعم.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>أعد تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>كلمة المرور التي تلقيتها مؤقتة. نطلب منك إعادة تعيينها الآن.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>يجب أن تتضمن كلمة المرور:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8 أحرف على الأقل</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>رقمًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>رمزًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>حرفًا صغيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>حرفًا كبيرًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;عذرًا، حدث خطأ ما!&lt;/b&gt; يُرجى المحاولة مرة أخرى، وإذا استمرت المشكلة فتواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>التأكيد وتسجيل الدخول</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>جارٍ البحث عن تحديثات... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>التحقق من ملف قواعد الوكيل</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>ملف الإعدادات تالف</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>كان ملف إعدادات Quorvan تالفًا ولم تمكن قراءته. حُفظ باسم:
%1

يبدأ Quorvan الآن بإعدادات جديدة: سجّل الدخول مرة أخرى واختر إعداداتك من جديد.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>يتعذر بدء Quorvan</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>يتعذر على Quorvan فتح ملف إعداداته:
%1

تأكد من أن القرص غير ممتلئ وأنه يمكنك القراءة من ذلك المجلد والكتابة فيه، ثم ابدأ Quorvan مرة أخرى.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>يتعذر على Quorvan الكتابة في ملف إعداداته:
%1

يعمل Quorvan، لكن تسجيل دخولك والتغييرات التي تجريها لا تُحفظ عند إغلاقه. تأكد من أن القرص غير ممتلئ وأنه يمكنك الكتابة في ذلك الملف ومجلده، ثم ابدأ Quorvan مرة أخرى.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>تتعذر قراءة ملف القواعد "%1": إنه غير موجود أو مجلد أو أكبر من 16 ميبيبايت أو لا يُسمح بقراءته.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>قيد التشغيل: %1 (%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>سيتم إغلاق اتصالات الشبكة للتطبيقات التي تمر عبر الوكيل.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>انتهت صلاحية جلستك، يُرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>جارٍ إيقاف الوكيل</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>جارٍ إغلاق Quorvan</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>إعدادات Windows Update</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>قد يؤدي تحسين التسليم لتحديثات Windows باستخدام آلية النظير إلى النظير إلى قطع اتصال اللعبة. سيتم تعطيل هذه الآلية واستخدام خوادم Microsoft فقط.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>يتعذر حفظ الإعدادات</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>يتعذر على Quorvan الكتابة في ملف إعداداته:
%1

لن تُحفظ التغييرات التي تُجرى من الآن. تأكد من أن القرص غير ممتلئ وأنه يمكنك الكتابة في ذلك الملف ومجلده.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>اختر مفتاحًا</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>المتاح</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>لماذا هذه الميزة غير متاحة؟</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>هناك شيء على نظامك يمنع Quorvan من تشغيلها.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>الأسباب المحتملة:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>صلاحيات المسؤول مفقودة</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>تحديث Windows حديث</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>برنامج مكافحة فيروسات أو جدار حماية أو برنامج أمان آخر يحظر الوصول</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>ما يمكنك تجربته:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>شغّل Quorvan كمسؤول</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>أعد تشغيل جهازك</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>تحقّق من إعدادات مكافحة الفيروسات وجدار الحماية</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>تم تحديث قائمة السماح!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>تمت إزالة %1.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>هذه الميزة محظورة على نظامك</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>تعذّر على Quorvan الوصول إلى موارد النظام اللازمة لتشغيلها.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>هل تريد معرفة سبب ذلك؟ &lt;a href=&apos;#&apos;&gt;عرض الحلول الممكنة&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>قائمة السماح</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>لا تنظّف هذه التطبيقات</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>إضافة تطبيق</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>لم تتم إضافة استثناءات</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>أبقِ تطبيقاتك الأساسية دون تغيير</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>تفضّل عدم تنظيف تطبيق معيّن؟ &lt;a href=&apos;#&apos;&gt;إضافة تطبيق&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>محلي</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>منظّف الذاكرة</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>عزّز أداء النظام بتحرير الذاكرة غير الضرورية.&lt;br&gt;مفيد بعد الاستخدام الطويل أو عند تشغيل عدة تطبيقات.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>يحتاج إلى تنظيف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>الحر</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>الإجمالي %1 غيغابايت</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>تم تنظيف الذاكرة بنجاح</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>أصبح %1 غيغابايت من الذاكرة حرًا الآن.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>تعذّر تنظيف الذاكرة</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>تعذّر تحرير ذاكرة أي عملية.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>مراقبة الخوادم</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>تابع تغيّر زمن استجابة اتصالك في الوقت الفعلي.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>عنوان IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>عرض السجلات</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>كل المقاييس</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 دقيقة</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 دقيقة</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>مللي ثانية | ثوانٍ</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>المراقبة معطّلة</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>قِس اتصالك دون Quorvan. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>عرض تتبّع زمن استجابة الخوادم؟ &lt;a href=&quot;#&quot;&gt; تفعيل&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>إضافة خادم</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (افتراضي)</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Insert Host or Server IP</source>
        <translation>أدخل المضيف أو عنوان IP للخادم</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>المضيف قيد المراقبة بالفعل.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>جرّب مضيفًا أو عنوان IP مختلفًا. &lt;a href=&quot;#&quot;&gt;حاول مرة أخرى&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>ليس اسم مضيف أو عنوان IP صالحًا.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>اختر مسارًا لـ %1</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>اختيار الخادم تلقائيًا</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>يختار Quorvan ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه حسب منطقة اللعبة، عالميًا أو على مستوى القارة.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>لتأخير أقل وثبات أفضل دون الحاجة إلى معرفة موقع خادم اللعبة.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>اختيار الخادم يدويًا</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>تختار خادم Quorvan الأقرب إلى خادم اللعبة لتحسين اتصالك وربما تقليل التأخير.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>لتأخير أقل وثبات أفضل، أو لفرض منطقة معيّنة عبر اختيار خادم قريب.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>اختيار خادم المجتمع</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>يختار Quorvan ديناميكيًا أكفأ المسارات لاتصالك، ويحسّنه حسب منطقة خادم المجتمع.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>لتأخير أقل وثبات أفضل عند الاتصال بخادم مجتمع.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>متى تستخدمه؟</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>اختر المنطقة التي ستلعب فيها، وسنجد أقرب خادم لدينا.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>اختر أحد خوادمنا القريبة من الخادم الذي ستلعب عليه.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>اختر أحد خوادم المجتمع المدرجة التي تريد الاتصال بها.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>ما الفرق؟</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>لا يتوفر اختيار تلقائي لهذا %1.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;تنبيه.&lt;/b&gt; لضمان الثبات وتقليل التأخير عند الاختيار اليدوي، يجب اختيار خادم Quorvan الأقرب إلى خادم اللعبة، وإلا فقد تقل كفاءة الخدمة.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>المجتمع</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>اعرف المزيد </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>اطلب لعبة أو برنامجًا جديدًا</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>طلب لعبة</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>راقب أنشطة الشبكة لإنشاء طلب لعبة أو برنامج جديد</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>الاسم الرسمي للتطبيق</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>خادم غير رسمي</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>اسم الخادم غير الرسمي</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>حفظ الطلب</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>المقاييس:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>آخر نتيجة</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>نتيجة من السجل</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>مزوّد الإنترنت</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>موقع المستخدم</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>تصفح الويب</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>المكالمات الصوتية</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>بث الفيديو بدقة 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>مؤتمرات الفيديو</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>الألعاب منخفضة التأخير</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>النشاط</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>يعرض أداء اتصالك في أنشطة مختلفة حتى أثناء الاستخدام الكثيف للشبكة.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>التنزيل: &gt; 2 Mb/s | الرفع: &gt; 100 Kb/s | التأخير: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 100 Kb/s | الرفع: &gt; 100 Kb/s | التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>بث الفيديو بدقة 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 25 Mb/s | التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 5 Mb/s | التأخير (المئين 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>التنزيل: &gt; 10 Mb/s | الرفع: &gt; 3 Mb/s | التأخير (المئين 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>في الظروف المثالية</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>في ظروف الحمل</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>يعرض الوقت الذي تستغرقه البيانات بين جهازك والخادم. كلما قلّ التأخير، استجاب اتصالك أسرع.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>بدون حمل</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>تحت الحمل (التنزيل)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>تحت الحمل (الرفع)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>انتفاخ المخزن المؤقت</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>يعرض كيف يتعامل اتصالك مع حركة المرور الكثيفة. كلما قلت زيادة التأخير، كان الاتصال أكثر ثباتًا.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>زيادة التأخير &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>زيادة التأخير &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>زيادة التأخير &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>زيادة التأخير &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>زيادة التأخير &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>زيادة التأخير &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>السرعة التي تتلقى بها البيانات من الإنترنت، كما عند تنزيل الملفات أو مشاهدة الفيديو. كلما زادت السرعة، وصلت إلى المحتوى عبر الإنترنت أسرع.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>السرعة التي ترسل بها البيانات إلى الإنترنت، كما عند رفع الملفات أو البث المباشر. سرعة رفع أعلى تعني رفعًا أسرع.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>البيانات المستخدمة:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>متوسط زمن الاستجابة:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>التذبذب:</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP (User Datagram Protocol)</source>
        <translation>UDP (User Datagram Protocol)</translation>
    </message>
    <message>
        <source>UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It&apos;s great for activities that need speed and can handle small losses, like online gaming and live streaming.</source>
        <translation>UDP بروتوكول يرسل البيانات بسرعة دون التحقق من وصول كل جزء بشكل صحيح. إنه رائع للأنشطة التي تحتاج إلى السرعة ويمكنها تحمّل خسائر بسيطة، مثل الألعاب عبر الإنترنت والبث المباشر.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>TCP (Transmission Control Protocol)</source>
        <translation>TCP (Transmission Control Protocol)</translation>
    </message>
    <message>
        <source>TCP ensures all data arrives safely and in the correct order. It&apos;s more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files.</source>
        <translation>يضمن TCP وصول جميع البيانات بأمان وبالترتيب الصحيح. إنه أكثر موثوقية لكنه أبطأ قليلاً من UDP، مما يجعله مثاليًا لتصفح الويب أو تنزيل الملفات.</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>ICMP (Internet Control Message Protocol)</source>
        <translation>ICMP (Internet Control Message Protocol)</translation>
    </message>
    <message>
        <source>ICMP is a protocol used to check the status of the network, like when you &apos;ping&apos; to test your connection. It&apos;s not used to transmit data like UDP and TCP but helps diagnose network issues.</source>
        <translation>ICMP بروتوكول يُستخدم لفحص حالة الشبكة، كما عند استخدام &apos;ping&apos; لاختبار اتصالك. لا ينقل البيانات مثل UDP وTCP لكنه يساعد في تشخيص مشكلات الشبكة.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>متوسط التأخير</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>الحزم</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>عدد الحزم المرسلة والمستلمة.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>انتهت المهلة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>إحصاءات MTR</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>يعرض المراحل التي يمر بها اتصالك للوصول إلى الخادم. يساعدك على رصد أي تباطؤ أو فقدان للبيانات على الطريق.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>التأخير (ويُعرف أيضًا بزمن الاستجابة) هو الوقت الذي تستغرقه البيانات للانتقال من جهازك إلى الخادم والعودة. تأخير أقل يعني استجابة أسرع.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>الفقدان</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>الأسوأ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>الأخير</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>حالة خادم DNS</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>يترجم DNS عناوين المواقع التي تزورها. يمكنك هنا معرفة مدى سرعة استجابة خادم DNS وما إذا كان يعمل بشكل سليم وبسرعة جيدة.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>متوسط الاستجابة</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>لا يستجيب</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>الأبطأ</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>الأسرع</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>خادم Quorvan</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>المرسلة</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>المستلمة</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>متوسط زمن الاستجابة</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>أدنى زمن استجابة</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>أعلى زمن استجابة</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>آخر زمن استجابة</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>التحسين في الوقت الفعلي</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>يحسب أفضل المسارات لاتصالك في الوقت الفعلي. يضمن استخدام أفضل مسار دائمًا</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>التحسين الذكي</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>تحليل المسارات التي قد تكون فعّالة لاتصالك فقط</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>تفعيل جودة الخدمة (QoS) عالية الأولوية</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>عند تفعيل QoS، تحصل التطبيقات التي تستخدم Quorvan على أداء أفضل بفضل التحكم في حركة المرور</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>السماح بالمسارات المزدوجة</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>يتيح إرسال الحزم إلى الخادم الوجهة عبر مسارين في الوقت نفسه، مما يحسّن توصيل المعلومات</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>تفعيل منافذ UDP العالية</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>استخدام منافذ UDP العالية، مفيد في بيئات NAT وجدران الحماية</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>تلقائي (موصى به)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy - NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta - WFP</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>إعدادات المسار</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>دقة تحسين المسارات</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>بروتوكولات تحليل المسارات</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>بروتوكول الشبكة</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>UDP/TCP</source>
        <translation>UDP/TCP</translation>
    </message>
    <message>
        <source>IP version</source>
        <translation>إصدار IP</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv4/IPv6</source>
        <translation>IPv4/IPv6</translation>
    </message>
    <message>
        <source>Packets redirection method</source>
        <translation>طريقة إعادة توجيه الحزم</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>إعدادات شبكة Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>يعيد هذا الخيار ضبط إعدادات Network Shell وIPConfig إلى الوضع الافتراضي.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>إعادة ضبط إعدادات الشبكة</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>المفقودة</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>قائم</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>المتطلب</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;اعرف المزيد&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>شارك على وسائل التواصل الاجتماعي.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>تباهَ بها!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>إحصاءات رائعة؟</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>اعرضها!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>مشكلات في الاتصال؟</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>أخبر أصدقاءك!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>لعب غير مستقر؟</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>حسّن مع Quorvan!</translation>
    </message>
</context>
<context>
    <name>ScannerHistoryPopup</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>الأداء</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>التوجيه</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>نتائج الماسح السابقة</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>عرض النتائج</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>جارٍ التحقق من تحليل DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>جارٍ فحص زمن استجابة خادم DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>جارٍ قياس متوسط سرعة تحليل DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>جارٍ تقييم موقع الخادم...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>جارٍ فحص تأخير البروتوكولات</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>جارٍ قياس التذبذب لتقييم نقل البيانات...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>جارٍ فحص متوسط التأخير لكل بروتوكول...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>جارٍ تتبّع معدلات نقل الحزم...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>جارٍ قياس فقدان الحزم في الاتصال...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>جارٍ قياس أداء الاتصال</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>جارٍ قياس انتفاخ المخزن المؤقت ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>جارٍ فحص التأخير بدون حمل وأثناء التنزيل والرفع...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>جارٍ تحليل الأداء للتصفح والمكالمات والألعاب...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>جارٍ قياس سرعة التنزيل...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>جارٍ التحقق من سرعة الرفع...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>جارٍ تحليل توجيه البيانات</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>جارٍ قياس تأخير كل مسار...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>جارٍ تتبّع فقدان الحزم في كل قفزة...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>جارٍ مراقبة البيانات المرسلة والمستلمة...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>جارٍ تقييم أزمنة الاستجابة...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>جارٍ تحديد المسارات ذات التأخير المرتفع...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>اكتمل الفحص</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>اطّلع على نتائجك الآن</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>فشل الفحص!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>جارٍ جلب الإعدادات...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>جارٍ جلب قائمة الخوادم...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>جارٍ اختيار أفضل خادم حسب زمن الاستجابة...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>جارٍ بدء اختبار انتفاخ المخزن المؤقت...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>جارٍ بدء اختبار التنزيل...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>جارٍ اختبار سرعة التنزيل...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>جارٍ بدء اختبار الرفع...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>جارٍ اختبار سرعة الرفع...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>ما الذي تريد تحليله؟</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>اختر جوانب اتصالك بالإنترنت المراد تحليلها. ألغِ تحديد ما لا تحتاجه، أو اترك الكل محددًا لإجراء تشخيص كامل للشبكة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>التحقق من تحليل DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>تحقّق مما إذا كان خادم DNS الحالي يعمل. فهو يضمن وصولاً سريعًا وآمنًا إلى خوادم الألعاب.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>تحليل DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>عند بدء لعبة، يحوّل جهازك أسماء النطاقات فورًا إلى عناوين IP، فيوصلك بخوادم اللعبة بسلاسة.

يُبقيك تحليل DNS السريع في اللعبة دون تأخير.

إنه أساسي لتجربة لعب سلسة تُحسب فيها كل ثانية.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>قياس أداء الاتصال</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>افحص سرعة اتصالك وقيّم العوامل الرئيسية التي تؤثر في جودته لضمان لعب سريع وسلس وخالٍ من التقطّع.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>سرعة الاتصال</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>تقيس سرعة الاتصال مدى سرعة انتقال البيانات من جهازك إلى خوادم الألعاب.

سرعة أعلى تعني لعبًا أكثر سلاسة، مع تسجيل أفعالك في الوقت الفعلي.

ويفحص معدل النقل مدى تعامل اتصالك مع كميات البيانات الكبيرة أثناء المباريات الحماسية، ليبقيك في المقدمة.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>فحص تأخير البروتوكولات</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>قيّم ثبات الاتصال وأداءه في بروتوكولات UDP وTCP وICMP عبر قياس التأخير والتذبذب وفقدان الحزم.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>جودة الاتصال</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>جودة الاتصال لا تتعلق بالسرعة فقط، بل بالموثوقية والاستمرارية أيضًا.

زمن الاستجابة المنخفض يعني استجابة أسرع.

فحوص فقدان الحزم تضمن وصول بياناتك إلى الخادم وتمنع الانقطاع.

وقياسات التذبذب وانتفاخ المخزن المؤقت تضمن بقاء اتصالك مستقرًا، ليبقى لعبك سلسًا وثابتًا.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>تحليل توجيه البيانات</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>افحص مسار بياناتك بحثًا عن الاختناقات. وراقب أيضًا الاتصال بين مواقع الشبكة.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>توجيه البيانات</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>يرسم توجيه البيانات الرحلة التي تقطعها بياناتك من خوادم الألعاب وإليها، ليبقى اتصالك سلسًا وخاليًا من التقطّع.

أدوات مثل MTR تتتبّع هذا المسار وترصد أي اختناقات قد تبطئك.

ومن خلال تحسين هذه المسارات، نقلّل التأخير ونضمن لعبًا سلسًا وسريع الاستجابة.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>عرض السجل</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>تشغيل الماسح</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>فشل التصدير!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>اكتمل التصدير!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>تم حفظ نتيجة الماسح بصيغة PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>تشخيص الاتصال</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>افحص شبكتك لتحديد المشكلات المحتملة وتحليل الأداء.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>لم يتم تشغيل الماسح بعد</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>شغّل الماسح لتحليل اتصالك دون Quorvan. ستظهر البيانات هنا.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>هل أنت مستعد للبدء؟ &lt;a href=&quot;#&quot;&gt;تشغيل الماسح&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>يُرجى الانتظار أو &lt;a href=&quot;%1&quot;&gt; المتابعة دون تسجيل دخول تلقائي &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>جارٍ التحقق من صلاحية وصولك</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>حدث خطأ ما!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>تعذّرت إضافة هذا الخادم. يُرجى المحاولة مرة أخرى أو التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>ICMP</source>
        <translation>ICMP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>زمن الاستجابة</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>الأعلى</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>فقدان الحزم</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>المعدل</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>الارتفاعات المفاجئة</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>المناطق المخصصة</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>الخوادم</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>ابحث عن منطقة</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>ابحث عن خادم</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>لا توجد نتائج</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>لم نعثر على &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>ليس ما كنت تأمله؟ &lt;a href=&quot;#&quot;&gt; مركز المساعدة &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(موصى به)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>تحديث زمن الاستجابة</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 مللي ثانية</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>البرامج</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>البث</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>المحاكي</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>المكتبة</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>محلل الشبكة</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>تعزيز الكمبيوتر</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>الإنترنت المتعدد</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>مُشكِّل حركة المرور</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>مركز المساعدة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>خوادم المجتمع</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>تعذّر جلب إعدادات اختبار السرعة</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>إعدادات اختبار السرعة غير صالحة</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>تعذّر جلب أي خوادم اختبار</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>لم تستجب خوادم الاختبار</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>تعذّر تحليل عنوان خادم الاختبار</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>لم يتم نقل أي بيانات أثناء اختبار التنزيل</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>فشل الاختبار الأولي للتنزيل</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>لم يتم نقل أي بيانات أثناء اختبار الرفع</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>فشل الاختبار الأولي للرفع</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>اكتشف كيف يؤدي &lt;font color=&apos;%1&apos;&gt; اتصالك &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;دون Quorvan.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>تقدّم لـ&lt;font color=&apos;%1&apos;&gt;اكتشاف &lt;/font&gt; المشكلات التي &lt;font color=&apos;%1&apos;&gt;يمكننا مساعدتك &lt;/font&gt; في تحديدها بـ&lt;font color=&apos;%1&apos;&gt;ثلاث أدوات قوية &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;مجانًا.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>لست متأكدًا مما &lt;font color=&apos;%1&apos;&gt;يبطئ&lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;الإنترنت لديك؟&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>هل تاهت منك &lt;font color=&apos;%1&apos;&gt;التفاصيل التقنية &lt;/font&gt;وأنت تحاول &lt;font color=&apos;%1&apos;&gt;فهم اتصالك&lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>هل تستطيع باقة &lt;font color=&apos;%1&apos;&gt;الإنترنت &lt;/font&gt; لديك &lt;font color=&apos;%1&apos;&gt;مجاراة ألعابك &lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>لست متأكدًا من &lt;font color=&apos;%1&apos;&gt;العوامل التي تؤثر &lt;/font&gt; في اتصالك &lt;font color=&apos;%1&apos;&gt; في الأنشطة المختلفة&lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>هل سئمت من &lt;font color=&apos;%1&apos;&gt;الانضمام إلى الخوادم &lt;/font&gt; فقط &lt;font color=&apos;%1&apos;&gt;لتكتشف لاحقًا أن زمن الاستجابة مرتفع &lt;/font&gt;؟</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>هل تجرّب &lt;font color=&apos;%1&apos;&gt;خوادم متعددة &lt;/font&gt; فقط للعثور على &lt;font color=&apos;%1&apos;&gt;أفضل زمن استجابة &lt;/font&gt;؟</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>محسَّن</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>غير متاح</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>إيقاف عدادات أداء Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>عطّل مراقبة Windows لتحرير موارد المعالج وتحسين أداء الألعاب.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>إذا كنت تحب رؤية إحصاءات مفصلة لأداء النظام أثناء اللعب أو تضبط أداء جهازك كثيرًا، فقد تفضّل إبقاء المراقبة مفعّلة.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>أقصى أداء للألعاب</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>يعطي الأولوية لمعالجة اللعبة، مع تقليل تأثير البرامج الأخرى.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>إذا كان لديك جهاز وحشي يشغّل كل شيء بأعلى الإعدادات، فقد لا تلاحظ فرقًا. ولكن من قال إنك تريد توفير الطاقة؟</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>أدنى أولوية لعمليات الخلفية</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>يخفض أولوية خدمات الخلفية ويحرّر مزيدًا من الموارد للعبة.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>إذا كنت تستخدم برامج ثقيلة مع اللعبة كثيرًا (مثل التسجيل أو البث)، فقد تؤثر الأولوية الدنيا في أداء تلك المهام.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>إيقاف توفير طاقة الشبكة</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>يعطّل ميزات توفير طاقة الشبكة لتحسين ثبات الاتصال.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>إذا كنت تتصفح الويب أو تشاهد البث فقط، فقد يكون توفير القليل من الطاقة فكرة جيدة. أما إذا كانت مهمتك الفوز، فقد يعترض وضع توفير الطاقة طريقك.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>إيقاف تسجيلات Game Bar في الخلفية</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>يعطّل التسجيل والالتقاط التلقائيين لتحرير الموارد وتحسين معدل الإطارات.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>إذا كنت تستمتع بالتقاط أفضل لقطاتك تلقائيًا ولا تريد تفويت أي مقطع ملحمي، فقد تفضّل إبقاء هذه الميزة مفعّلة.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>إبقاء جميع الأنوية نشطة</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>يُبقي جميع أنوية المعالج نشطة لضمان أقصى أداء.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>إذا كان هدفك توفير الطاقة وتلعب شيئًا أقل تطلبًا، فقد لا تحتاج إلى جميع الأنوية نشطة طوال الوقت.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>إيقاف طابع وقت آخر وصول في NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>يعطّل تسجيل الملفات الأخيرة لتحسين أداء القرص.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>إذا كنت تستخدم جهازك للعمل مع ملفات كثيرة وتحتاج إلى سجل الوصول للتنظيم أو النسخ الاحتياطي، فمن الأفضل إبقاء هذا مفعّلاً.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>إيقاف SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>عطّل SuperFetch لتحرير مزيد من الذاكرة للعبة.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>إذا كنت تنتقل كثيرًا وبسرعة بين برامج وألعاب متعددة، فقد يؤدي تعطيل هذه الميزة إلى تحميلها ببطء أكبر عند عدم استخدامها.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>إيقاف فهرسة ملفات Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>عطّل فهرسة ملفات Windows لتحرير القرص لأنشطة أخرى.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>إذا كنت تستخدم البحث السريع كثيرًا للعثور على الملفات في جهازك وتعتمد عليه في العمل، فقد تفضّل إبقاء الفهرسة مفعّلة.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>وضع الأداء الفائق</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>تفعيل خطة طاقة الأداء الفائق.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>إذا كنت تستخدم حاسوبًا محمولاً دون شاحن أو تحتاج إلى تقليل استهلاك الطاقة، فقد تزيد هذه الميزة استهلاك الطاقة بشكل كبير وتؤثر في عمر البطارية.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>أعد تشغيل الكمبيوتر لتطبيق التغييرات.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>بعد إعادة التشغيل، ستتمكن من تفعيل الواجهة المتراكبة داخل اللعبة.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>إعادة تشغيل الشبكة</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>ستتم إعادة تشغيل اتصالك بالإنترنت مؤقتًا لتطبيق هذه التغييرات.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>نعم، أعد التشغيل</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>ستحتاج إلى إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>الميزة غير متاحة</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>غير موصى به إذا...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>العملية</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>تم الاكتشاف</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>الحزم المرسلة</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>الحزم المستلمة</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>إبقائي مسجلاً للدخول.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>إعادة ضبط الشبكة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>نعم، أعد الضبط</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Traffic Shaper</source>
        <translation>مُشكِّل حركة المرور</translation>
    </message>
    <message>
        <source>Speed limit applied</source>
        <translation>تم تطبيق حد السرعة</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>يحدّ من سرعة الاتصالات خارج Quorvan</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>مُشكِّل حركة المرور معطّل</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>حدّد سرعة اتصالاتك خارج Quorvan.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>لن يؤثر هذا في تحسينات المسارات. &lt;a href=&quot;#&quot;&gt; تفعيل &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>مُشكِّل حركة المرور غير مدعوم في وضع NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>انتقل إلى وضع WFP في &lt;a href=&quot;#&quot;&gt; الإعدادات العامة &lt;/a&gt; لاستخدام مُشكِّل حركة المرور.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>حد التنزيل (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>حد الرفع (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>التقييد فقط إذا كان الوكيل بطيئًا</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>إعادة ضبط الإعدادات</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>هل تريد بالتأكيد إعادة ضبط الإعدادات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>أعداد صحيحة حتى 4095 MB/s: تنزيل %1، رفع %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>لم يُطبَّق أي حد للسرعة</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>استعادة النافذة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>التشغيل تلقائيًا مع Windows</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>سيعمل Quorvan تلقائيًا مع بدء Windows</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>التفعيل عند تشغيل Quorvan</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>سيتم تفعيل Quorvan تلقائيًا عند تشغيله</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>تصغير Quorvan إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>عند النقر على إغلاق، سيواصل Quorvan العمل في الخلفية في علبة النظام</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>عرض إشعار عند اتصال تطبيق عبر Quorvan</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>عند بدء تطبيق له مسار نشط في Quorvan، سيعرض Windows إشعارًا</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>مفاتيح الاختصار</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>يقلل زمن الاستجابة بين مفاتيح لوحة المفاتيح عبر إعدادات نظام التشغيل.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>اختصار لإيقاف جميع الاتصالات</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>عند الضغط على مفاتيح الاختصار، ستنقطع فورًا اتصالات اللعبة النشطة في المقدمة</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>إعدادات الاستخدام</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>لغة الواجهة</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>حجم النافذة</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>مراقبة بيانات العتاد</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>يتتبّع أداء المعالج ومعالج الرسومات والذاكرة في الوقت الفعلي. إذا عطّلته، فلن تتمكن من استخدام الواجهة المتراكبة.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>لا نوصي باستخدام مسار واحد فقط إلا إذا كان نطاقك الترددي محدودًا. &lt;b&gt; قد تتأثر تجربة اللعب لديك &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>لا يستطيع Quorvan التقاط الألعاب: لم يجد مجلدًا خاصًا بك لمقبس الالتقاط (%1). اضبط XDG_RUNTIME_DIR على مجلد خاص بك قبل تشغيل Quorvan، ثم أعد تفعيل الوكيل.</translation>
    </message>
</context>
</TS>
