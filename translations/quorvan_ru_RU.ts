<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Игры, добавленные за последний месяц</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Всего поддерживаемых игр</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Всего подключений за неделю</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Количество серверов</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>О Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>Данные аккаунта</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>Поставщик привилегии</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Подписка</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Статус аккаунта</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>Безлимитный доступ</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Список разрешённых обновлён!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 добавлено в список разрешённых.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>приложение</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>приложения</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Не трогать важные приложения</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Запущенный процесс</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Выбрать из активных процессов</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Выберите файл .exe или перетащите его сюда</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Добавить в список разрешённых</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Сначала использовать локальные маршруты</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>Quorvan будет отдавать предпочтение маршрутам из вашего региона</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Предпочитать маршруты IPv6</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>Quorvan будет отдавать предпочтение маршрутам IPv6</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>Загружать через CDN Quorvan</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Использовать определённый игровой сервер</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Маршруты Tandora®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Маршруты TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Маршруты UDP</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>Моя партнёрская ссылка</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>США Запад</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>Сев. Калифорния / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>СА</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>США Восток</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>Сев. Вирджиния / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Европа Запад</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Ирландия / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>ЕВ</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Европа Центр</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Франкфурт / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Азия и Тихий океан СВ</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Токио / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>АЗ</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>ЮА</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Кейптаун / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>АФ</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Ближний Восток</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Бахрейн / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>БВ</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Азия и Тихий океан Юг</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Мумбаи / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Азия и Тихий океан ЮВ</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Сидней / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Не удалось</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>Не удалось открыть адрес %1 в браузере.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>Не удаётся создать личную папку для обновления в %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Не удалось обновить</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Ошибка реестра приложений</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Выходи на арену!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Покажи своё мастерство в &lt;b&gt;1-м &lt;/b&gt; национальном &lt;b&gt;турнире&lt;/b&gt; &lt;br&gt; и &lt;b&gt;борись за денежные призы.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; здесь встречаются чемпионы!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Для вас</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>В этой игре нет выбора сервера: %1.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>автоматически</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>вручную</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>из сообщества</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Сервер сообщества</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Язык изменён</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Макс. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Мин. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Размер окна изменён</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Протокол TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Протокол UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>Протокол с установкой соединения обеспечивает надёжную связь и множество возможностей.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>Протокол передачи в реальном времени без установки соединения работает быстрее, но менее надёжен.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Приключения</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Аркады</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Королевская битва</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточные</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Кооператив</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Файтинги</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Слэшеры</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Хорроры</translation>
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
        <translation>Гонки</translation>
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
        <translation>Песочницы</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Шутеры</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Симуляторы</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Соулслайки</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Спорт</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Стратегии</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Выживание</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
    </message>
    <message>
        <source>TCG</source>
        <translation>ККИ</translation>
    </message>
    <message>
        <source>TPS</source>
        <translation>TPS</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Пошаговые</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Исследуйте и играйте</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>Играйте на лучших серверах сообщества с бесплатной оптимизацией Quorvan и более высокой производительностью сети в приватных играх.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А–Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я–А</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Ничего не найдено по вашему запросу или фильтрам.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Посмотрите другие варианты. &lt;a href=&quot;#&quot;&gt;Все игры&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Оптимизировать сервер</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>К подключениям</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>Подключение не оптимизировано</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>Не удалось связаться с сервером Quorvan для вашей игры, поэтому её подключение не было оптимизировано. Quorvan повторит попытку со следующим подключением игры; если это повторяется, проверьте подключение к интернету.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Сведения о подключении %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Общее состояние</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Сервер Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Протокол / порт</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Наибольший пинг</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Наименьший пинг</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Последний пинг</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Передача данных</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Отправлено байт</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Получено байт</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>График пинга</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Сведения о маршруте</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Сервер Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Игровой сервер</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов сессий.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Сведения о подключении</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Нет активных подключений</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Включите оптимизацию для лучшей производительности. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Руководство &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Где вы хотите проверить пинг?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Выберите игру и серверы для анализа. Снимите отметки с ненужных или оставьте все, чтобы проверить все доступные серверы.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>Доступно регионов серверов: %1</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Сменить игру</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Регион сервера</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Расположение серверов</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, это проблема сервера или временная ошибка. Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Протокол сервера</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy — NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta — WFP</translation>
    </message>
    <message>
        <source>Restarting Proxy</source>
        <translation>Перезапуск прокси</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Вы действительно хотите очистить эти исключения? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы действительно хотите сбросить настройки?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Знакомьтесь: сетевой анализатор</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Знакомство</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Реальное время</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Проверка пинга</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>Что это?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Шлюз: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Не удаётся найти шлюз: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Обнаружен скачок (%1 мс)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Обнаружена потеря пакетов</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>Истекло время ожидания DNS-разрешения</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Не удалось найти узел %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>Сетевой анализатор</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Как это работает</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Мониторинг в реальном времени</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Пинг для игр</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>Сервер диагностики %1 принял подключение, но не ответил. Убедитесь, что %1 — сервер диагностики и что он работает, затем запустите снова.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>Сервер диагностики %1 не ответил. Убедитесь, что адрес верен и сервер работает, затем запустите снова.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>Адрес сервера диагностики %1 не найден. Убедитесь, что адрес верен.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>Сервер диагностики %1 закрыл подключение, не ответив.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>Сервер диагностики %1 недоступен (%2). Убедитесь, что адрес верен и сервер работает, затем запустите снова.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>Подключение к серверу диагностики %1:%2 отменено.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>Подключение к серверу диагностики потеряно (%1). Журнал ему больше не отправляется.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Мониторинг запущен</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Мониторинг остановлен</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>Схема маршрута игры</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Обновить схему</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Схема успешно обновлена.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Не удалось обновить схему. Повторите попытку</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Мульти-интернет включён</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Мы используем несколько подключений одновременно, чтобы оптимизировать ваши приложения и избежать обрывов сессий.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ожидаемый пинг (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ожидаемый пинг</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Сервер Quorvan</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Смотреть руководство</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>Оптимизация маршрутов с ИИ</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Всегда лучшие маршруты подключения: самые быстрые пути между вами и игровым сервером выбираются автоматически. Ниже пинг и выше стабильность.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Играйте на приватных серверах сообщества по оптимизированным маршрутам между вами и игровым сервером.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Умные настройки FPS Boost меняют расширенные параметры системы и освобождают ресурсы, чтобы отдать приоритет игре и выжать из вашего ПК больше, чем вы ожидаете.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Сетевой анализатор</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Сканируйте сеть, чтобы найти проблемы и оценить производительность, смотрите пинг множества игровых серверов по регионам и следите за подключением к серверу в реальном времени: задержка, джиттер и потеря пакетов.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>У вас больше одного подключения к интернету? Мульти-интернет выбирает лучшую доступную сеть,  чтобы избежать обрывов и колебаний. Максимальная стабильность, чтобы игра шла без перерывов!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>Traffic Shaper направляет ресурсы сети на оптимизированные приложения, ограничивая полосу для остальных задач. Можно даже добавить исключения, чтобы важные приложения не попадали под заданные лимиты.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Готовы улучшить игровой опыт?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>Вы здесь благодаря нашему официальному партнёрству с Discord. С Quorvan у вас есть:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Не удаётся определить DNS-серверы системы</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Локальная сеть</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Локальный DNS-сервер</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>DNS-разрешение не работает, проверьте настройки DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Ошибка при загрузке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Добавить исключение</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Выберите приложения без ограничения скорости</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Добавить App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключения не добавлены</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Добавьте приложения, на которые не действует ограничение скорости. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Загрузки без ограничений? &lt;a href=&quot;#&quot;&gt; Добавить приложение &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Очистить исключения</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Вы действительно хотите очистить все исключения?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Пропустить&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Продолжить позже&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Узнайте, как настроить игру.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Пропустить руководство</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Это имитация настройки маршрута. После руководства следуйте инструкциям, чтобы настроить свою игру.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Управляйте оптимизированными подключениями</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Быстрый доступ к настройкам подключения каждой оптимизированной игры. Добавляйте и удаляйте приложения, включайте и выключайте оптимизацию.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Выберите игру или приложение для оптимизации</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>При добавлении подключения вы перейдёте в нашу библиотеку. Используйте поиск или фильтры, чтобы быстро найти нужное приложение.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Это правило задаёт маршруты Quorvan между вами и игровым сервером. Выберите автоматический режим (рекомендуется) или ручной.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Выберите маршрут</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>В автоматическом режиме просто выберите регион, и мы найдём для вас лучший сервер. В ручном режиме сначала выберите регион, затем сервер. Чтобы было проще решить, показан пинг каждого сервера.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>Что такое расширенные настройки?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Эти параметры рассчитаны на пользователей, разбирающихся в сетях: можно настроить приоритет маршрутов по странам, включить IPv6 и выбрать протоколы. В остальных случаях настройки по умолчанию обеспечивают оптимальную работу.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>При необходимости обновите маршруты Quorvan</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Здесь можно заново обновить все маршруты. Повторятся тот же анализ и та же загрузка, что и после входа.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Всё готово к оптимизации</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Выбрав приложение и маршрут, нажмите «Применить маршруты», чтобы оптимизировать подключение. Теперь просто запустите игру и наслаждайтесь!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Если хотите остановить оптимизацию</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Подключение можно выключить в любой момент этой кнопкой или карточкой подключения на главной странице и в разделе «Подключения». После выключения подключение к игровым серверам вернётся к стандартным настройкам вашего провайдера.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Узнайте, как настроить маршрут</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Начать пошагово</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Вы ещё не завершили руководство</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Продолжить руководство&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>Файл %1 больше %2 байт</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>Загрузка %1 не завершилась за %2 с</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Сетевая ошибка %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>Energy Efficient Ethernet (EEE) снижает энергопотребление при низкой сетевой активности, но ухудшает производительность. Чтобы выключить EEE сейчас, нужно перезапустить сетевые адаптеры, и интернет-подключения прервутся.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Выключить EEE и перезапустить сетевые адаптеры сейчас?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>Учебная игра</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты успешно применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Настройки успешно сброшены.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Маршруты успешно выключены.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Применить маршруты</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Для лучшей производительности выберите континент или регион, ближайший к игровому серверу.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Показывать данные подключения и производительности оборудования</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Включите игровой оверлей, чтобы видеть пинг и производительность оборудования прямо на экране во время игры. Следите за скоростью подключения и загрузкой системы, не выходя из игры.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Выключает оптимизацию. Возможен разрыв подключения.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Перенаправить вход</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Переоптимизировать</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Переоптимизировать все маршруты</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Вы действительно хотите заново оптимизировать все маршруты? Это может занять несколько секунд.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Да, переоптимизировать</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Выберите другой сервер, чтобы улучшить игру</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что вы ожидали? &lt;a href=&quot;#&quot;&gt; Справочный центр &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Маршрута игры пока нет</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Выберите маршрут, чтобы улучшить игру. Здесь появится схема.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Нужна помощь? &lt;a href=&quot;#&quot;&gt; Руководство &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Маршруты успешно оптимизированы.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Сбросить настройки приложения</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Настройки маршрутов этого приложения будут сброшены, а применённые маршруты и расширенные настройки — удалены.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Продолжить? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Маршрут IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Маршрут IPv4</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Поиск игры, категории или темы</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли, что искали? &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Выключить %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Настроить</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>Результатов: %1</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Поиск игры</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Не удалось найти «%1». Возможно, игра сейчас недоступна для измерения пинга.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Измерение пинга недоступно</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Возможно, это проблема сервера или временная ошибка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Все программы</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Настройки восстановлены!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>Настройки использования восстановлены по умолчанию.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>Настройки маршрутов восстановлены по умолчанию.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Сбросить сетевые настройки</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Для применения изменений интернет-подключение будет ненадолго перезапущено. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>использования</translation>
    </message>
    <message>
        <source>route</source>
        <translation>маршрутов</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Восстановить настройки %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Вы действительно хотите восстановить настройки %1?</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Да, восстановить</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>Не удаётся изменить автозапуск</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Не удаётся изменить метод перенаправления пакетов</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>Драйвер Beta — WFP недоступен</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>Драйвер Legacy — NDIS недоступен</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2 МГц</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Загрузка</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Нужна помощь? Обратитесь в поддержку по каналам ниже.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Частые вопросы</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Вступите в сообщество</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Откройте для себя руководства, которые улучшат ваш игровой опыт.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Получите нужную помощь от нашей команды поддержки.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Присоединяйтесь к нашему серверу Discord, чтобы получать помощь в реальном времени от нашего игрового сообщества.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Прошлые результаты пинга</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Последний результат </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Сведения об оборудовании</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>К общим настройкам</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Недавно добавленные игры</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Не удалось переназначить горячую клавишу {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Ошибка горячей клавиши</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>Вы получили </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Редкий предмет!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>с вами в игре!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Откройте и узнайте</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Поддерживается только IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Поддерживается только IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключениям назначен выбранный приоритет. Мульти-интернет активен.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Не удалось задать приоритет сетей!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Проверьте настройки и повторите попытку.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Задайте порядок приоритета сетей</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Провайдер:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 интерфейса:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Поддерживается только IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>Публичный IPv4:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>Публичный IPv6:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Поддерживается только IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Выберите приоритет для каждой сети.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Данные последней сессии</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Оценить подключение</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Наименьший пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Средний джиттер</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Подключений пока нет</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Здесь можно посмотреть данные последней сессии и оценить её качество.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Готовы к оптимизации? &lt;a href=&quot;#&quot;&gt; Добавить подключение &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Поиск обновлений... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>Анализ маршрутов не удался: оптимизация не запущена</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Анализ маршрутов</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Все регионы</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Северная Америка</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Южная Америка</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Европа</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Азия</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Африка</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Океания</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Антарктида</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>ПЛАТФОРМА</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>ОПТИМИЗАЦИИ ИГР</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>НА ОСНОВЕ ИИ</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>Играйте по лучшему маршруту</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>подбирается для каждого матча</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>МНОГОМАРШРУТНАЯ ТЕХНОЛОГИЯ</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38 %</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>средний пинг на дальних маршрутах</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>2 миллиона</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>игровых сессий в месяц по нашим маршрутам</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ниже пинг</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>Стабильные маршруты</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>Меньше потерь пакетов</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Не удаётся получить сведения об оборудовании.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Загрузка приложений</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Загрузка конфигурации</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>Сервер аутентификации изменился. Введите e-mail и пароль ещё раз.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>Не удаётся дождаться браузера на порту %1</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>Аутентификация прошла успешно. Можно закрыть эту страницу и вернуться в приложение Quorvan</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>Не удаётся войти: защищённое подключение к службе входа не удалось. Ответивший сервер не смог подтвердить, что он — служба входа; возможно, его адрес занят другой программой. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>Не удаётся войти: служба входа недоступна. Проверьте подключение к интернету и попробуйте снова.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>Не удаётся войти: служба входа не ответила. Попробуйте позже.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>Неверный e-mail или пароль</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>Войдите на %1, чтобы активировать аккаунт</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Подтвердите свой e-mail</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Вы не можете участвовать в этом закрытом бета-тесте</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Внутренняя ошибка: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Неизвестная ошибка: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-mail не может быть пустым</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Введите корректный e-mail</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Введите e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Пароль не может быть пустым</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Оставаться в системе</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Вход через Discord требует подтверждения!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>На портал Quorvan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Продолжить через Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Записанные журналы</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Время | События</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Сервер удалён</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>Сетевые подключения приложения, работающего через прокси, будут закрыты.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Сбросить сетевую конфигурацию</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>В этот аккаунт только что вошли с другого устройства</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>С одним аккаунтом можно одновременно работать только на одном устройстве.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>У каждого человека должен быть свой аккаунт.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Подробнее здесь</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Хорошо, закрыть</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>Правила подключения обновлены</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Мы обновили сетевые регионы для Азии и Океании.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>С появлением Океании существующие правила, возможно, придётся обновить. Сейчас у вас есть правила подключения с Азией. Изменить их?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Сменить на Океанию</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Оставить Азию</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Идёт сброс, подождите</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>Сетевая конфигурация сброшена. Перезагрузите компьютер, чтобы завершить процесс.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Подождите или &lt;a href=&quot;%1&quot;&gt; продолжите без автоматического входа &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Для вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>Новых: %1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>сообщений</translation>
    </message>
    <message>
        <source>message</source>
        <translation>сообщение</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Не удалось исследовать сеть ни одним из доступных способов</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>Quorvan может работать неправильно. Обратитесь в службу поддержки.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>Настройки не сохранены. Вы действительно хотите уйти?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Да, уйти</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>ВАШ ИГРОВОЙ ОПЫТ</translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>ИГРОВОЙ</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> ОПЫТ</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>ОПТИМИЗИРОВАН</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Наша &lt;b&gt;технология с ИИ&lt;/b&gt; обеспечивает стабильное подключение.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>ПОРА ВЫВЕСТИ ВАШЕ
ПОДКЛЮЧЕНИЕ НА</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>НОВЫЙ УРОВЕНЬ!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>Вас ждут &lt;b&gt;более 2000 игр&lt;/b&gt; &lt;br&gt;для онлайн-игры с высоким &lt;b&gt;качеством&lt;/b&gt; и&lt;br&gt;&lt;b&gt;скоростью&lt;/b&gt; подключения.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>ПОЧЕМУ ВЫ ВЫБРАЛИ НАС, ЧТОБЫ ПРОКАЧАТЬ&lt;br&gt; СВОЙ ИГРОВОЙ &lt;b&gt;ОПЫТ?&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>Низкий FPS, игра тормозит</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Не получается оптимизировать маршруты к серверу</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Система снижает производительность</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Высокий пинг, медленный отклик</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Трудно выбрать сервер с наименьшей задержкой</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Нестабильное подключение или колебания</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Создать аккаунт</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Посмотрю позже</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Понятно!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Включить игровой оверлей</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Чтобы включить игровой оверлей, этот параметр в FPS Boost должен быть выключен.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>Параметр «Выключить счётчики производительности Windows» сейчас включён</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>Игровой оверлей недоступен в этой системе.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>Прокси Quorvan сейчас выключен</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>Чтобы оптимизировать это подключение, включите прокси Quorvan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Включить и применить маршруты</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Маршруты успешно применены!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Запустите игру и наслаждайтесь стабильным подключением.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Сначала выберите регион или сервер.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Применить маршруты</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Сервер недоступен</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Выберите другой сервер, чтобы продолжить оптимизацию: %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Выберите регион или сервер</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Нет маршрута к тестовому серверу</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Сети обновлены</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Показаны все сети, доступные для мульти-интернета.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Используйте несколько подключений одновременно, чтобы оптимизировать приложения и избежать обрывов сессий.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Обновить сети</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Проверьте, появились ли новые сети.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Расширенные настройки</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>Мульти-интернет не поддерживается в режиме «Legacy — NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Определение подключений</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Нажмите, чтобы включить мульти-интернет</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Это займёт всего несколько секунд... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Используйте подключения одновременно. Идеально, если у вас больше одного провайдера.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Чтобы использовать мульти-интернет, выберите «Beta — WFP» в разделе &lt;a href=&quot;settings&quot;&gt;Метод перенаправления пакетов&lt;/a&gt; (общие настройки).</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Внимание:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Для стабильного подключения нужно выбрать не менее двух активных интернет-подключений.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Можно также выбрать только те сетевые интерфейсы, которые вы хотите использовать.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Одно интернет-подключение не повысит стабильность.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Все выбранные сетевые интерфейсы будут расходовать трафик.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать возможную причину? &lt;a href=&apos;#&apos;&gt;Посмотреть возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Приоритеты сетей изменены</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Интернет ненадолго отключится, чтобы изменения вступили в силу.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Если не применить их сейчас, настройки вступят в силу при следующей перезагрузке ПК.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Сделаю позже</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Да, перезапустить подключения</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Приоритет сетей задан!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Подключениям назначен выбранный приоритет. Мульти-интернет активен.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Что-то в вашей системе мешает Quorvan её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>При установке не было прав администратора</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Драйвер установлен неправильно, требуется переустановка</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Драйвер не поддерживается</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>Запустите Quorvan от имени администратора и повторите попытку</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Перезагрузите ПК и повторите попытку</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>Удалите Quorvan и выполните чистую установку</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Если ошибка не исчезнет,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>обратитесь в нашу поддержку</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Мои данные</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan ВКЛ</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan ВЫКЛ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Не нашли, что искали? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Запросить игру &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Маршруты:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Не удалось обнаружить сеть с помощью %1, потому что ваш провайдер ограничивает число запросов.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Сменить метод на %1 и повторить попытку?</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Будьте в курсе</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Все публикации</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Посмотрите!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Для вас новое сообщение</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>Новых: %1 %2</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>сообщений</translation>
    </message>
    <message>
        <source>message</source>
        <translation>сообщение</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Готовы к оптимизации?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Добавьте игру или приложение и получите лучший маршрут подключения.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— мс</translation>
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
        <translation>ЦП %1%</translation>
    </message>
</context>
<context>
    <name>PaginationComponent</name>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Настройки системы</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка ОЗУ</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Улучшение производительности системы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Высокая производительность</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои настройки</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Проверка пинга регионов не удалась</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Проверка пинга регионов завершена</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Поиск пинга для выбранных регионов игры</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Возможно, это проблема сети или временная ошибка.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Посмотрите результаты пинга по регионам.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Это займёт всего несколько секунд...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Смотреть результаты</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Повторить проверку пинга</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>Смотреть историю</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Проверьте пинг игры</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Посмотрите пинг множества игровых серверов в выбранном регионе.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Выберите игру для проверки пинга</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Лучшие серверы</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Худшие серверы</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Регион сервера (А–Я)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Регион сервера (Я–А)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Серверы</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Наибольший пинг</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Наименьший пинг</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Сервер не отвечает</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Связь с серверами этого региона недоступна</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Пинг ещё не проверялся</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>Проверьте задержку игры без Quorvan. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Хотите проверить производительность? &lt;a href=&quot;#&quot;&gt;Выберите игру для проверки пинга&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Отлично</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>Оцените подключение</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Помогите нам понять вашу оценку! Расскажите о причинах. Ваш отзыв важен!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Удалить комментарий</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Добавить комментарий</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Вы действительно хотите выйти? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Нет доступных методов перенаправления пакетов</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Запуск прокси</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Смена метода перенаправления пакетов</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>на %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>Прокси неактивен</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Похоже, брандмауэр блокирует драйвер Quorvan. Метод перенаправления пакетов будет изменён, чтобы попытаться решить проблему.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>Брандмауэр заблокировал Quorvan.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>Выключите брандмауэр или добавьте Quorvan в исключения. Если ошибка не исчезнет, обратитесь в нашу поддержку.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Сбросьте пароль</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>Полученный вами пароль временный. Пожалуйста, смените его сейчас.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Пароль должен содержать:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Хотя бы одну цифру</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Хотя бы один спецсимвол</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Хотя бы одну строчную букву</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Хотя бы одну заглавную букву</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ой, что-то пошло не так!&lt;/b&gt; Повторите попытку, а если проблема не исчезнет, обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Подтвердить и войти</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Поиск обновлений... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Проверить файл правил прокси</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Файл настроек повреждён</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>Файл настроек Quorvan был повреждён и не читается. Он сохранён как:
%1

Quorvan запускается с новыми настройками: войдите снова и выберите настройки заново.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>Quorvan не может запуститься</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>Quorvan не может открыть файл настроек:
%1

Убедитесь, что диск не заполнен и что у вас есть права на чтение и запись этой папки, затем снова запустите Quorvan.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>Quorvan не может записать файл настроек:
%1

Quorvan работает, но ваш вход и ваши изменения не сохранятся после закрытия. Убедитесь, что диск не заполнен и что у вас есть права на запись этого файла и его папки, затем снова запустите Quorvan.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>Не удаётся прочитать файл правил «%1»: он не существует, является папкой, больше 16 МиБ или недоступен для чтения.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Выполняется: %1 (%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>Сетевые подключения приложений, работающих через прокси, будут закрыты.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>Сеанс истёк, войдите снова.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Остановка прокси</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>Закрытие Quorvan</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Настройки Центра обновления Windows</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>Оптимизация доставки обновлений Windows через одноранговую сеть может нарушить игровое подключение. Этот механизм будет выключен, и обновления будут загружаться только с серверов Microsoft.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>Quorvan не может записать файл настроек:
%1

Изменения, сделанные с этого момента, не сохранятся. Убедитесь, что диск не заполнен и что у вас есть права на запись этого файла и его папки.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Выберите клавишу</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Почему эта функция недоступна?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Что-то в вашей системе мешает Quorvan её запустить.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Возможные причины:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Нет прав администратора</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Недавнее обновление Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Антивирус, брандмауэр или другое защитное ПО блокирует доступ</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>Что можно попробовать:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>Запустите Quorvan от имени администратора</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Перезагрузите ПК</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Проверьте настройки антивируса и брандмауэра</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Список разрешённых обновлён!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 удалено.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Эта функция заблокирована в вашей системе</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>Quorvan не удалось получить доступ к системным ресурсам, необходимым для её работы.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Хотите узнать возможную причину? &lt;a href=&apos;#&apos;&gt;Посмотреть возможные решения&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Список разрешённых</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Не очищать эти приложения</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Добавить приложение</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Исключения не добавлены</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Не трогать важные приложения</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Не хотите очищать определённое приложение? &lt;a href=&apos;#&apos;&gt;Добавить приложение&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Локальный</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Очистка ОЗУ</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Повысьте производительность системы, освободив ненужную память.&lt;br&gt;Полезно после долгой работы или когда запущено много приложений.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Требуется очистка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>Всего %1 ГБ</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Память успешно очищена</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>Освобождено %1 ГБ ОЗУ.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Не удалось очистить память</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>Не удалось освободить память ни одного процесса.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Мониторинг серверов</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Следите за изменением пинга подключения в реальном времени.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>IP-адрес </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Смотреть журналы</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Все показатели</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 мин</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>мс | секунды</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Мониторинг выключен</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>Измерьте подключение без Quorvan. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Отслеживать пинг серверов? &lt;a href=&quot;#&quot;&gt; Включить&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Добавить сервер</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (по умолчанию)</translation>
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
        <translation>Введите узел или IP-адрес сервера</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Этот узел уже отслеживается.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Попробуйте другой узел или IP-адрес. &lt;a href=&quot;#&quot;&gt;Повторить&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>Это не имя хоста и не IP-адрес.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>Выберите маршрут для %1</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Автоматический выбор сервера</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>Quorvan динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону игры — глобально или в пределах континента.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Для меньшей задержки и большей стабильности без необходимости знать, где находится игровой сервер.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Ручной выбор сервера</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Вы сами выбираете сервер Quorvan, ближайший к игровому серверу, чтобы оптимизировать подключение и, возможно, снизить задержку.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Для меньшей задержки и большей стабильности или чтобы принудительно выбрать регион через ближайший сервер.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Выбор сервера сообщества</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>Quorvan динамически выбирает самые эффективные маршруты для вашего подключения и оптимизирует его по региону сервера сообщества.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Для меньшей задержки и большей стабильности при подключении к серверу сообщества.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Когда использовать?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Выберите регион, в котором будете играть, и мы найдём ближайший сервер.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Выберите один из наших серверов рядом с сервером, на котором будете играть.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Выберите из списка сервер сообщества, к которому хотите подключиться.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>В чём разница?</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>Для %1 нет автоматического выбора.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Внимание.&lt;/b&gt; Чтобы обеспечить стабильность и снизить задержку при ручном выборе, выбирайте сервер Quorvan, ближайший к игровому серверу, иначе сервис может работать менее эффективно.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Подробнее </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Запросите новую игру или программу</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Запросить игру</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Отслеживайте сетевую активность, чтобы создать запрос на новую игру или программу</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Официальное название приложения</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Неофициальный сервер</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Название неофициального сервера</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>Сохранить запрос</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>Показатели:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Сетевой анализатор</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Последний результат</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Результат из истории</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Интернет-провайдер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Местоположение пользователя</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Веб-сёрфинг</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Голосовые звонки</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Стриминг видео 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Видеоконференции</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Игры с низкой задержкой</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Активность</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Показывает, как подключение справляется с разными задачами, даже при высокой нагрузке на сеть.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Загрузка: &gt; 2 Мбит/с | Отдача: &gt; 100 Кбит/с | Задержка: &amp;lt; 500 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 100 Кбит/с | Отдача: &gt; 100 Кбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Стриминг видео 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 25 Мбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Загрузка: &gt; 10 Мбит/с | Отдача: &gt; 5 Мбит/с | Задержка (95-й процентиль): &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Загрузка: &gt; 10 Мбит/с | Отдача: &gt; 3 Мбит/с | Задержка (95-й процентиль): &amp;lt; 40 мс</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>В идеальных условиях</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Под нагрузкой</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Показывает, сколько времени данные идут между вашим устройством и сервером. Чем ниже задержка, тем быстрее отвечает подключение.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Без нагрузки</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Под нагрузкой (загрузка)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Под нагрузкой (отдача)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Показывает, как подключение справляется с интенсивным трафиком. Чем меньше растёт задержка, тем стабильнее подключение.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Рост задержки &amp;lt; 5 мс</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Рост задержки &amp;lt; 30 мс</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Рост задержки &amp;lt; 60 мс</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Рост задержки &amp;lt; 200 мс</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Рост задержки &amp;lt; 400 мс</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Рост задержки &gt;= 400 мс</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>Скорость, с которой вы получаете данные из интернета, например при загрузке файлов или просмотре видео. Чем она выше, тем быстрее открывается онлайн-контент.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отдача</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>Скорость, с которой вы отправляете данные в интернет, например при выгрузке файлов или прямых трансляциях. Чем она выше, тем быстрее выгрузка.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Мбит/с</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Использовано данных:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Средний пинг:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Джиттер:</translation>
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
        <translation>UDP — протокол для быстрой передачи данных без проверки того, что каждая часть дошла правильно. Он отлично подходит для задач, где важна скорость и допустимы небольшие потери, например для онлайн-игр и прямых трансляций.</translation>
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
        <translation>TCP гарантирует, что все данные дойдут в целости и в правильном порядке. Он надёжнее, но немного медленнее UDP и идеально подходит для веб-сёрфинга и загрузки файлов.</translation>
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
        <translation>ICMP — протокол для проверки состояния сети, например когда вы проверяете подключение командой ping. Он не передаёт данные, как UDP и TCP, но помогает диагностировать сетевые проблемы.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Средняя задержка</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Пакеты</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Количество отправленных и полученных пакетов.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Статистика MTR</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Показывает этапы, через которые проходит подключение до сервера. Помогает найти замедления и потери данных по пути.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Узел</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>Задержка (или пинг) — время, за которое данные доходят от вашего устройства до сервера и обратно. Чем ниже задержка, тем быстрее отклик.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Потери</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Худший</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Последний</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Состояние DNS-сервера</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>DNS преобразует адреса сайтов, которые вы открываете. Здесь видно, как быстро отвечает ваш DNS-сервер и работает ли он правильно и с хорошей скоростью.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Среднее время ответа</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Не отвечает</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Самый медленный</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Самый быстрый</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>Сервер Quorvan</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Средний пинг</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Наименьший пинг</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Наибольший пинг</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Последний пинг</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>Оптимизация в реальном времени</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Вычисляет лучшие маршруты для подключения в реальном времени. Гарантирует использование лучшего маршрута</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Умная оптимизация</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Анализировать только маршруты, которые могут быть эффективны для вашего подключения</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Включить высокоприоритетный QoS</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>С QoS приложения, использующие Quorvan, работают лучше благодаря управлению трафиком</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Разрешить двойные маршруты</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Позволяет отправлять пакеты на сервер назначения по двум маршрутам одновременно, оптимизируя доставку данных</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Включить высокие UDP-порты</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Использовать высокие UDP-порты, полезно в средах с NAT или брандмауэром</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Автоматически (рекомендуется)</translation>
    </message>
    <message>
        <source>Legacy - NDIS</source>
        <translation>Legacy — NDIS</translation>
    </message>
    <message>
        <source>Beta - WFP</source>
        <translation>Beta — WFP</translation>
    </message>
    <message>
        <source>Route settings</source>
        <translation>Настройки маршрутов</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Точность оптимизации маршрутов</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Протоколы для анализа маршрутов</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Сетевой протокол</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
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
        <translation>Версия IP</translation>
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
        <translation>Метод перенаправления пакетов</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Сетевые настройки Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Этот параметр сбрасывает настройки Network Shell и IPConfig к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Сбросить сетевые настройки</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Потеряно</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Установлено</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Требование</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Подробнее&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>Поделитесь в соцсетях.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>ПОХВАСТАЙСЯ!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Отличные показатели?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Покажи их!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Проблемы с подключением?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Расскажи друзьям!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Игра нестабильна?</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>Оптимизируй с Quorvan!</translation>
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
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Маршрутизация</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Прошлые результаты сканера</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Смотреть результаты</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Проверка DNS-разрешения</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Проверка времени ответа DNS-сервера...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Измерение средней скорости DNS-разрешения...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Определение местоположения сервера...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Проверка задержки протоколов</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Измерение джиттера для оценки передачи данных...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Проверка средней задержки каждого протокола...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Отслеживание скорости передачи пакетов...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Измерение потери пакетов подключения...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Измерение производительности подключения</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Измерение bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Проверка задержки без нагрузки, при загрузке и при отдаче...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Анализ производительности для сёрфинга, звонков и игр...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Измерение скорости загрузки...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Проверка скорости отдачи...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Анализ маршрутизации данных</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Измерение задержки каждого маршрута...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Отслеживание потери пакетов на каждом узле...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Мониторинг отправленных и полученных данных...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Оценка времени отклика...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Поиск маршрутов с высокой задержкой...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Сканирование завершено</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Посмотрите результаты прямо сейчас</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Сканирование не удалось!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Получение конфигурации...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Получение списка серверов...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Выбор лучшего сервера по пингу...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Запуск теста bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Запуск теста загрузки...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Тестирование скорости загрузки...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Запуск теста отдачи...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Тестирование скорости отдачи...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>Что вы хотите проанализировать?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Выберите, какие стороны интернет-подключения проанализировать. Снимите отметки с ненужных или оставьте все для полной диагностики сети.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Проверить DNS-разрешение</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Проверьте, работает ли ваш текущий DNS-сервер. Он обеспечивает быстрый и безопасный доступ к игровым серверам.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>DNS-разрешение</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Когда вы запускаете игру, устройство мгновенно преобразует доменные имена в IP-адреса и без задержек подключает вас к игровым серверам.

Быстрое DNS-разрешение позволяет оставаться в игре без задержек.

Это очень важно для плавной игры, где на счету каждая секунда.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Измерить производительность подключения</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Проверьте скорость подключения и оцените ключевые факторы его качества, чтобы игра была быстрой, плавной и без лагов.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Скорость подключения</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>Скорость подключения показывает, как быстро данные идут от вашего устройства к игровым серверам.

Чем выше скорость, тем плавнее игра и тем быстрее регистрируются ваши действия.

Пропускная способность показывает, как подключение справляется с большими объёмами данных в напряжённых матчах, чтобы вы оставались впереди.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Проверить задержку протоколов</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Оцените стабильность и производительность подключения по протоколам UDP, TCP и ICMP, измерив задержку, джиттер и потерю пакетов.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Качество подключения</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Качество подключения — это не только скорость, но и надёжность и постоянство.

Низкий пинг ускоряет отклик.

Проверка потери пакетов гарантирует, что данные доходят до сервера, и предотвращает разрывы.

Измерения джиттера и bufferbloat помогают сохранять подключение стабильным, а игру — плавной и ровной.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Анализировать маршрутизацию данных</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Найдите узкие места на пути ваших данных. Также отслеживайте связь между узлами сети.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Маршрутизация данных</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>Маршрутизация данных показывает путь ваших данных к игровым серверам и обратно, чтобы подключение оставалось плавным и без лагов.

Такие инструменты, как MTR, отслеживают этот путь и находят узкие места, которые могут вас замедлить.

Оптимизируя эти маршруты, мы уменьшаем задержки и обеспечиваем плавную и отзывчивую игру.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>Смотреть историю</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Запустить сканер</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Экспорт не удался!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Экспорт завершён!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Результат сканирования сохранён в PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Диагностика подключения</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Просканируйте сеть, чтобы найти возможные проблемы и оценить производительность.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Экспорт результата</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Сканирование ещё не запускалось</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>Запустите сканер, чтобы проанализировать подключение без Quorvan. Здесь появятся данные.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Готовы начать? &lt;a href=&quot;#&quot;&gt;Запустить сканер&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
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
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Подождите или &lt;a href=&quot;%1&quot;&gt; продолжите без автоматического входа &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Проверка доступа</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Что-то пошло не так!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Не удалось добавить этот сервер. Повторите попытку или обратитесь в поддержку.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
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
        <translation>Пинг</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Наименьший</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Наибольший</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Потеря пакетов</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джиттер</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Скачки</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>СВОИ РЕГИОНЫ</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>РЕГИОНЫ</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>СЕРВЕРЫ</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Поиск региона</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Поиск сервера</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>РЕЗУЛЬТАТЫ</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Нет результатов</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Не удалось найти «%1».</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Не то, что вы ожидали? &lt;a href=&quot;#&quot;&gt; Справочный центр &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Рекомендуется)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Обновить пинг</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Игры</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голосовая связь</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Лаунчер</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Стриминг</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Эмулятор</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Сетевой анализатор</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>Ускорение ПК</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Мульти-интернет</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Справочный центр</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Серверы сообщества</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Не удалось получить конфигурацию теста скорости</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Неверная конфигурация теста скорости</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Не удалось получить тестовые серверы</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Тестовые серверы не ответили</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Не удалось определить адрес тестового сервера</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Во время теста загрузки данные не передавались</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>Предварительный тест загрузки не удался</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Во время теста отдачи данные не передавались</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>Предварительный тест отдачи не удался</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>Посмотрите, как работает &lt;font color=&apos;%1&apos;&gt; ваше подключение &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;без Quorvan.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Двигайтесь дальше, чтобы &lt;font color=&apos;%1&apos;&gt;узнать &lt;/font&gt; о проблемах, которые &lt;font color=&apos;%1&apos;&gt;мы поможем &lt;/font&gt; выявить с помощью &lt;font color=&apos;%1&apos;&gt;трёх мощных инструментов &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;бесплатно.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Не знаете, что &lt;font color=&apos;%1&apos;&gt;тормозит&lt;/font&gt; ваш &lt;font color=&apos;%1&apos;&gt;интернет?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Запутались в &lt;font color=&apos;%1&apos;&gt;технических деталях, &lt;/font&gt;пытаясь &lt;font color=&apos;%1&apos;&gt;разобраться в подключении&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Справляется ли ваш &lt;font color=&apos;%1&apos;&gt;интернет-&lt;/font&gt;тариф &lt;font color=&apos;%1&apos;&gt;с вашими играми&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Не знаете, &lt;font color=&apos;%1&apos;&gt;что влияет &lt;/font&gt; на подключение &lt;font color=&apos;%1&apos;&gt; в разных задачах&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Надоело &lt;font color=&apos;%1&apos;&gt;заходить на серверы, &lt;/font&gt; только &lt;font color=&apos;%1&apos;&gt;чтобы потом увидеть высокий пинг&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Перебираете &lt;font color=&apos;%1&apos;&gt;множество серверов, &lt;/font&gt; чтобы найти &lt;font color=&apos;%1&apos;&gt;лучший пинг&lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Оптимизировано</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Отключить счётчики Windows</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Выключает мониторинг Windows и освобождает ресурсы ЦП для игр.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Если вы любите видеть подробную статистику системы во время игры или часто настраиваете производительность ПК, возможно, мониторинг лучше оставить включённым.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Максимальная производительность для игр</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Отдаёт приоритет обработке игры и сводит к минимуму влияние других программ.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Если у вас и так зверь-машина, которая тянет всё на ультра, разницы можно и не заметить. Но кто сказал, что вы хотите экономить энергию?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Минимальный приоритет фоновых процессов</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Снижает приоритет фоновых служб и освобождает больше ресурсов для игры.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Если вы часто используете тяжёлые программы вместе с игрой (например, для записи или стриминга), минимальный приоритет может снизить их производительность.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Выключить энергосбережение сети</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Выключает функции энергосбережения сети для повышения стабильности подключения.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Если вы просто сидите в интернете или смотрите стримы, немного сэкономить энергию — неплохая идея. Но если ваша цель — победа, режим энергосбережения может помешать.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Выключить фоновую запись Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Выключает автоматическую запись и снимки, чтобы освободить ресурсы и повысить FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Если вы любите автоматически записывать лучшие моменты и не хотите пропустить ни одного эпичного клипа, возможно, эту функцию лучше оставить включённой.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Держать все ядра активными</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Держит все ядра ЦП активными для максимальной производительности.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Если вы хотите экономить энергию и играете во что-то нетребовательное, все ядра могут быть не нужны постоянно.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Выключить метку доступа NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Выключает запись недавно открытых файлов для повышения производительности диска.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Если вы работаете на ПК с большим количеством файлов и вам нужна история доступа для порядка или резервного копирования, лучше оставить это включённым.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Выключить SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Выключите SuperFetch, чтобы освободить больше ОЗУ для игры.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Если вы часто быстро переключаетесь между программами и играми, после выключения этой функции они могут дольше загружаться.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Выключить индексирование файлов Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Выключите индексирование файлов Windows, чтобы освободить диск для других задач.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Если вы часто ищете файлы на ПК через быстрый поиск и зависите от него в работе, индексирование лучше оставить включённым.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Режим максимальной производительности</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Включить схему электропитания «Максимальная производительность».</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Если вы работаете на ноутбуке без зарядки или нужно снизить энергопотребление, эта функция может заметно увеличить расход энергии и сократить время работы от батареи.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Перезагрузите компьютер, чтобы применить изменения.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезагрузить</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>После перезагрузки можно будет включить игровой оверлей.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>Перезапуск сети</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>Для применения изменений интернет-подключение будет ненадолго перезапущено.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>Да, перезапустить</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Потребуется перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Функция недоступна</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Не рекомендуется, если...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Обнаружен</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Отправлено пакетов</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Получено пакетов</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Оставаться в системе.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>Сброс сети</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Да, сбросить</translation>
    </message>
</context>
<context>
    <name>TrafficShaper</name>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Speed limit applied</source>
        <translation>Ограничение скорости применено</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>Ограничивает скорость подключений вне Quorvan</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic Shaper выключен</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>Ограничьте скорость подключений вне Quorvan.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Это не повлияет на оптимизацию маршрутов. &lt;a href=&quot;#&quot;&gt; Включить &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>Traffic Shaper не поддерживается в режиме NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Чтобы использовать Traffic Shaper, перейдите в режим WFP в &lt;a href=&quot;#&quot;&gt;общих настройках&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Лимит загрузки (МБ/с)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Лимит отдачи (МБ/с)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Ограничивать, только если прокси медленный</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Сбросить настройки</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Вы действительно хотите сбросить настройки?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>Лимиты — целые МБ/с до 4095: загрузка %1, отдача %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>Ограничение скорости не применено</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>Развернуть окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Запускать вместе с Windows</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>Quorvan будет автоматически запускаться вместе с Windows</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>Включать при запуске Quorvan</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>Quorvan будет автоматически включаться при запуске</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>Сворачивать Quorvan в трей при закрытии</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>При нажатии «Закрыть» Quorvan продолжит работать в фоне в трее</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>Показывать уведомление, когда приложение подключается через Quorvan</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>При запуске приложения с активным маршрутом в Quorvan Windows покажет уведомление</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Горячие клавиши</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Сокращает время отклика клавиш клавиатуры с помощью настроек операционной системы.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Сочетание для остановки всех подключений</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>При нажатии горячих клавиш активные подключения игры на переднем плане будут мгновенно прерваны</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Настройки использования</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Размер окна</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Мониторинг оборудования</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Отслеживает загрузку ЦП, GPU и ОЗУ в реальном времени. Если выключить, оверлей будет недоступен.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Мы не рекомендуем использовать только один маршрут, если у вас нет ограничений по полосе пропускания. &lt;b&gt; Качество игры может пострадать &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>Quorvan не может перехватывать игры: не найдена ваша собственная папка для сокета перехвата (%1). Перед запуском Quorvan укажите в XDG_RUNTIME_DIR свою личную папку, затем снова включите прокси.</translation>
    </message>
</context>
</TS>
