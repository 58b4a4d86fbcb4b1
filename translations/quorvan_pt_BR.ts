<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutQuorvan</name>
    <message>
        <source>Games Added in the Last Month</source>
        <translation>Jogos adicionados no último mês</translation>
    </message>
    <message>
        <source>Total Games Supported</source>
        <translation>Total de jogos suportados</translation>
    </message>
    <message>
        <source>Total Connections This Week</source>
        <translation>Total de conexões nesta semana</translation>
    </message>
    <message>
        <source>Number of Servers</source>
        <translation>Número de servidores</translation>
    </message>
    <message>
        <source>About Quorvan</source>
        <translation>Sobre o Quorvan</translation>
    </message>
</context>
<context>
    <name>AccountDetailsCard</name>
    <message>
        <source>Account details</source>
        <translation>Detalhes da conta</translation>
    </message>
    <message>
        <source>Benefit Provider</source>
        <translation>Provedor do benefício</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Account status</source>
        <translation>Status da conta</translation>
    </message>
    <message>
        <source>Unlimited Access</source>
        <translation>Acesso ilimitado</translation>
    </message>
</context>
<context>
    <name>AddAppDrawer</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 %2 added in allow list.</source>
        <translation>%1 %2 adicionado à lista de permissões.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intactos</translation>
    </message>
    <message>
        <source>Running process</source>
        <translation>Processo em execução</translation>
    </message>
    <message>
        <source>Browse file</source>
        <translation>Procurar arquivo</translation>
    </message>
    <message>
        <source>Choose from active processes</source>
        <translation>Escolher entre os processos ativos</translation>
    </message>
    <message>
        <source>Select an .exe file or drag &amp; drop it here</source>
        <translation>Selecione um arquivo .exe ou arraste e solte aqui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add to allow list</source>
        <translation>Adicionar à lista de permissões</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationPopUp</name>
    <message>
        <source>Use local routes first</source>
        <translation>Usar rotas locais primeiro</translation>
    </message>
    <message>
        <source>Quorvan will give preference to routes from your location</source>
        <translation>O Quorvan dará preferência a rotas a partir da sua localização</translation>
    </message>
    <message>
        <source>Prefer IPv6 routes</source>
        <translation>Preferir rotas IPv6</translation>
    </message>
    <message>
        <source>Quorvan will give preference to IPv6 routes</source>
        <translation>O Quorvan dará preferência a rotas IPv6</translation>
    </message>
    <message>
        <source>Download from Quorvan CDN</source>
        <translation>Baixar pela CDN do Quorvan</translation>
    </message>
    <message>
        <source>Use specific game server</source>
        <translation>Usar servidor de jogo específico</translation>
    </message>
    <message>
        <source>Tandora® routes</source>
        <translation>Rotas Tandora®</translation>
    </message>
    <message>
        <source>TCP Routes</source>
        <translation>Rotas TCP</translation>
    </message>
    <message>
        <source>UDP Routes</source>
        <translation>Rotas UDP</translation>
    </message>
</context>
<context>
    <name>AffiliateLink</name>
    <message>
        <source>My affiliate link</source>
        <translation>Meu link de afiliado</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>AmazonServersListModel</name>
    <message>
        <source>US West</source>
        <translation>EUA Oeste</translation>
    </message>
    <message>
        <source>N. California / us-west-1</source>
        <translation>N. Califórnia / us-west-1</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>US East</source>
        <translation>EUA Leste</translation>
    </message>
    <message>
        <source>N. Virginia / us-east-1</source>
        <translation>N. Virgínia / us-east-1</translation>
    </message>
    <message>
        <source>Europe West</source>
        <translation>Europa Oeste</translation>
    </message>
    <message>
        <source>Ireland / eu-west-1</source>
        <translation>Irlanda / eu-west-1</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>Europe Central</source>
        <translation>Europa Central</translation>
    </message>
    <message>
        <source>Frankfurt / eu-central-1</source>
        <translation>Frankfurt / eu-central-1</translation>
    </message>
    <message>
        <source>Asia Pacific NE</source>
        <translation>Ásia-Pacífico NE</translation>
    </message>
    <message>
        <source>Tokyo / ap-northeast-1</source>
        <translation>Tóquio / ap-northeast-1</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>AS</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Cape Town / af-south-1</source>
        <translation>Cidade do Cabo / af-south-1</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>AF</translation>
    </message>
    <message>
        <source>Middle East</source>
        <translation>Oriente Médio</translation>
    </message>
    <message>
        <source>Bahrain / me-south-1</source>
        <translation>Bahrein / me-south-1</translation>
    </message>
    <message>
        <source>ME</source>
        <translation>ME</translation>
    </message>
    <message>
        <source>Asia Pacific S</source>
        <translation>Ásia-Pacífico S</translation>
    </message>
    <message>
        <source>Mumbai / ap-south-1</source>
        <translation>Mumbai / ap-south-1</translation>
    </message>
    <message>
        <source>Asia Pacific SE</source>
        <translation>Ásia-Pacífico SE</translation>
    </message>
    <message>
        <source>Sydney / ap-southeast-2</source>
        <translation>Sydney / ap-southeast-2</translation>
    </message>
</context>
<context>
    <name>AppController</name>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Could not open URL %1 in your browser.</source>
        <translation>Não foi possível abrir o URL %1 no seu navegador.</translation>
    </message>
</context>
<context>
    <name>AppUpdater</name>
    <message>
        <source>Cannot create a private folder for the update in %1</source>
        <translation>Não é possível criar uma pasta privada para a atualização em %1</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
</context>
<context>
    <name>AppsRegistry</name>
    <message>
        <source>Apps registry error</source>
        <translation>Erro no registro de apps</translation>
    </message>
</context>
<context>
    <name>BannerCarousel</name>
    <message>
        <source>&lt;b&gt;Enter the arena!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Entre na arena!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Show your skills in the &lt;b&gt;1st &lt;/b&gt; national &lt;b&gt;tournament&lt;/b&gt; &lt;br&gt; and &lt;b&gt;compete for cash prizes.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; where champions connect!</source>
        <translation>Mostre suas habilidades no &lt;b&gt;1º &lt;/b&gt; &lt;b&gt;torneio&lt;/b&gt; nacional &lt;br&gt; e &lt;b&gt;dispute prêmios em dinheiro.&lt;/b&gt; &lt;br&gt;&lt;br&gt;&lt;b&gt;Quorvan Champs:&lt;/b&gt; onde campeões se conectam!</translation>
    </message>
    <message>
        <source>For you</source>
        <translation>Para você</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>CardServerSelection</name>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>This Game does not have %1 server selection.</source>
        <translation>Este jogo não tem seleção de servidor %1.</translation>
    </message>
    <message>
        <source>automatic</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>automática</translation>
    </message>
    <message>
        <source>manual</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>manual</translation>
    </message>
    <message>
        <source>community</source>
        <extracomment>The way of choosing a game&apos;s server, in &quot;This Game does not have %1 server selection.&quot;</extracomment>
        <translation>da comunidade</translation>
    </message>
</context>
<context>
    <name>CardsConnectionDelegate</name>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community Server</source>
        <translation>Servidor da comunidade</translation>
    </message>
</context>
<context>
    <name>ComboBoxLocale</name>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
</context>
<context>
    <name>ComboBoxWindowSize</name>
    <message>
        <source>Max. (1440 x 810)</source>
        <translation>Máx. (1440 x 810)</translation>
    </message>
    <message>
        <source>Min. (1080 x 608)</source>
        <translation>Mín. (1080 x 608)</translation>
    </message>
    <message>
        <source>Window Size changed</source>
        <translation>Tamanho da janela alterado</translation>
    </message>
</context>
<context>
    <name>ComboboxRoutes</name>
    <message>
        <source>TCP Protocol</source>
        <translation>Protocolo TCP</translation>
    </message>
    <message>
        <source>UDP Protocol</source>
        <translation>Protocolo UDP</translation>
    </message>
    <message>
        <source>The connection-oriented protocol provides reliable communication with many features.</source>
        <translation>O protocolo orientado a conexão oferece comunicação confiável com muitos recursos.</translation>
    </message>
    <message>
        <source>Connectionless real-time transport protocol offers faster communication process but poor reliability.</source>
        <translation>O protocolo de transporte em tempo real sem conexão oferece comunicação mais rápida, mas com pouca confiabilidade.</translation>
    </message>
</context>
<context>
    <name>CommunityServers</name>
    <message>
        <source>Community Servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Adventure</source>
        <translation>Aventura</translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation>Arcade</translation>
    </message>
    <message>
        <source>ARPG</source>
        <translation>ARPG</translation>
    </message>
    <message>
        <source>Battle Royale</source>
        <translation>Battle Royale</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Co-Op</source>
        <translation>Cooperativo</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Fight</source>
        <translation>Luta</translation>
    </message>
    <message>
        <source>Hack and Slash</source>
        <translation>Hack and Slash</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Terror</translation>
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
        <translation>Corrida</translation>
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
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulação</translation>
    </message>
    <message>
        <source>Soulslike</source>
        <translation>Soulslike</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Esporte</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estratégia</translation>
    </message>
    <message>
        <source>Survivor</source>
        <translation>Sobrevivência</translation>
    </message>
    <message>
        <source>Tower Defense</source>
        <translation>Tower Defense</translation>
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
        <translation>Por turnos</translation>
    </message>
    <message>
        <source>VR</source>
        <translation>VR</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>Explore and play</source>
        <translation>Explore e jogue</translation>
    </message>
    <message>
        <source>Play on the best community servers with free Quorvan optimization, ensuring better network performance for private games.</source>
        <translation>Jogue nos melhores servidores da comunidade com a otimização gratuita do Quorvan, garantindo melhor desempenho de rede em partidas privadas.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais novos</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Nothing matched your search or filters.</source>
        <translation>Nada corresponde à sua pesquisa ou aos seus filtros.</translation>
    </message>
    <message>
        <source>Explore other options. &lt;a href=&quot;#&quot;&gt;View all games&lt;/a&gt;</source>
        <translation>Explore outras opções. &lt;a href=&quot;#&quot;&gt;Ver todos os jogos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>Optimize server</source>
        <translation>Otimizar servidor</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Go to Connections</source>
        <translation>Ir para Conexões</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>ConnectionBook</name>
    <message>
        <source>Connection not optimized</source>
        <translation>Conexão não otimizada</translation>
    </message>
    <message>
        <source>Your game&apos;s Quorvan server could not be reached, so its connection was not optimized. Quorvan tries again with the game&apos;s next connection; if this goes on, check your internet connection.</source>
        <translation>Não foi possível alcançar o servidor Quorvan do seu jogo, então a conexão dele não foi otimizada. O Quorvan tentará de novo na próxima conexão do jogo; se isso continuar, verifique sua conexão com a internet.</translation>
    </message>
</context>
<context>
    <name>ConnectionDetails</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 connection details</source>
        <translation>Detalhes da conexão de %1</translation>
    </message>
    <message>
        <source>General Status</source>
        <translation>Status geral</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor do jogo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Protocol / Port</source>
        <translation>Protocolo / Porta</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Último ping</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Data Connection</source>
        <translation>Conexão de dados</translation>
    </message>
    <message>
        <source>Bytes Sent</source>
        <translation>Bytes enviados</translation>
    </message>
    <message>
        <source>Bytes Received</source>
        <translation>Bytes recebidos</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Ping graph</source>
        <translation>Gráfico de ping</translation>
    </message>
    <message>
        <source>Route Details</source>
        <translation>Detalhes da rota</translation>
    </message>
</context>
<context>
    <name>ConnectionPage</name>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
</context>
<context>
    <name>ConnectionsClosed</name>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Game Server</source>
        <translation>Servidor do jogo</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi Internet ativado</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Connection details</source>
        <translation>Detalhes da conexão</translation>
    </message>
</context>
<context>
    <name>ConnectionsEmptyState</name>
    <message>
        <source>No active connections</source>
        <translation>Nenhuma conexão ativa</translation>
    </message>
    <message>
        <source>Optimize for better performance. Data will appear.</source>
        <translation>Otimize para ter melhor desempenho. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Precisa de ajuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ConnectionsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>ContinentSelection</name>
    <message>
        <source>Where do you want to check the ping?</source>
        <translation>Onde você quer verificar o ping?</translation>
    </message>
    <message>
        <source>Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.</source>
        <translation>Selecione o jogo e os servidores a analisar. Desmarque os que não precisar ou mantenha todos selecionados para verificar todos os servidores disponíveis.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>%1 available server regions</source>
        <translation>%1 regiões de servidores disponíveis</translation>
    </message>
    <message>
        <source>Change game</source>
        <translation>Trocar de jogo</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Região do servidor</translation>
    </message>
    <message>
        <source>Server locations</source>
        <translation>Locais dos servidores</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>CustomComboboxPingChart</name>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
</context>
<context>
    <name>CustomComboboxServerProtocol</name>
    <message>
        <source>Server Protocol</source>
        <translation>Protocolo do servidor</translation>
    </message>
</context>
<context>
    <name>DefaultSettingsDelegate</name>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Reiniciando o proxy</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Limpar exceções</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source> Are you sure you want to clear those exceptions? </source>
        <translation> Tem certeza de que deseja limpar essas exceções? </translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Tem certeza de que deseja redefinir as configurações?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Select a key</source>
        <translation>Selecione uma tecla</translation>
    </message>
    <message>
        <source>You will have to restart your computer</source>
        <translation>Você precisará reiniciar o computador</translation>
    </message>
    <message>
        <source>Functionality unavailable</source>
        <translation>Funcionalidade indisponível</translation>
    </message>
</context>
<context>
    <name>DescriptionLeftOnboarding</name>
    <message>
        <source>Discover the Network Analyzer</source>
        <translation>Conheça o Analisador de rede</translation>
    </message>
    <message>
        <source>Get to know</source>
        <translation>Conheça</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time</source>
        <translation>Tempo real</translation>
    </message>
    <message>
        <source>Ping check</source>
        <translation>Verificação de ping</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>DetailsPopup</name>
    <message>
        <source>What is it?</source>
        <translation>O que é?</translation>
    </message>
</context>
<context>
    <name>DiagnosticServer</name>
    <message>
        <source>Gateway: %1</source>
        <translation>Gateway: %1</translation>
    </message>
    <message>
        <source>Cannot find gateway: %1</source>
        <translation>Não foi possível encontrar o gateway: %1</translation>
    </message>
    <message>
        <source>Spike detected (%1 ms)</source>
        <translation>Pico detectado (%1 ms)</translation>
    </message>
    <message>
        <source>Packet loss detected</source>
        <translation>Perda de pacotes detectada</translation>
    </message>
</context>
<context>
    <name>DiagnosticTest</name>
    <message>
        <source>DNS resolution timed out</source>
        <translation>A resolução de DNS esgotou o tempo limite</translation>
    </message>
    <message>
        <source>Host %1 lookup failed: %2</source>
        <translation>Falha ao consultar o host %1: %2</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Amazon AWS</source>
        <translation>Amazon AWS</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Como funciona</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Real-time monitoring</source>
        <translation>Monitoramento em tempo real</translation>
    </message>
    <message>
        <source>Ping for games</source>
        <translation>Ping para jogos</translation>
    </message>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>The diagnostics server %1 accepted the connection but did not answer. Make sure that %1 is a diagnostics server and that it runs, then start again.</source>
        <translation>O servidor de diagnóstico %1 aceitou a conexão, mas não respondeu. Verifique se %1 é um servidor de diagnóstico e se ele está em execução e inicie novamente.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 did not answer. Make sure that the address is right and that the server runs, then start again.</source>
        <translation>O servidor de diagnóstico %1 não respondeu. Verifique se o endereço está certo e se o servidor está em execução e inicie novamente.</translation>
    </message>
    <message>
        <source>The address of the diagnostics server %1 was not found. Make sure that the address is right.</source>
        <translation>O endereço do servidor de diagnóstico %1 não foi encontrado. Verifique se o endereço está certo.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 closed the connection without answering.</source>
        <translation>O servidor de diagnóstico %1 fechou a conexão sem responder.</translation>
    </message>
    <message>
        <source>The diagnostics server %1 cannot be reached (%2). Make sure that the address is right and that the server runs, then start again.</source>
        <translation>Não é possível alcançar o servidor de diagnóstico %1 (%2). Verifique se o endereço está certo e se o servidor está em execução e inicie novamente.</translation>
    </message>
    <message>
        <source>Connecting to the diagnostics server %1:%2 was cancelled.</source>
        <translation>A conexão com o servidor de diagnóstico %1:%2 foi cancelada.</translation>
    </message>
    <message>
        <source>The connection to the diagnostics server was lost (%1). The log is no longer sent to it.</source>
        <translation>A conexão com o servidor de diagnóstico foi perdida (%1). O registro não é mais enviado a ele.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsController</name>
    <message>
        <source>Monitoring started</source>
        <translation>Monitoramento iniciado</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoramento interrompido</translation>
    </message>
</context>
<context>
    <name>Diagram</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>DiagramPage</name>
    <message>
        <source>Game route diagram</source>
        <translation>Diagrama de rota do jogo</translation>
    </message>
    <message>
        <source>Refresh diagram</source>
        <translation>Atualizar diagrama</translation>
    </message>
    <message>
        <source>Diagram updated successfully.</source>
        <translation>Diagrama atualizado com sucesso.</translation>
    </message>
    <message>
        <source>Diagram updated failed. Try again</source>
        <translation>Falha ao atualizar o diagrama. Tente novamente</translation>
    </message>
    <message>
        <source>Multi internet enabled</source>
        <translation>Multi Internet ativado</translation>
    </message>
    <message>
        <source>We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Estamos usando mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Estimated ping (%1)</source>
        <translation>Ping estimado (%1)</translation>
    </message>
    <message>
        <source>Estimated ping</source>
        <translation>Ping estimado</translation>
    </message>
</context>
<context>
    <name>DiagramShape</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Quorvan Server</source>
        <translation>Servidor Quorvan</translation>
    </message>
</context>
<context>
    <name>DiscordModal</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>See tutorial</source>
        <translation>Ver tutorial</translation>
    </message>
    <message>
        <source>AI Route Optimization</source>
        <translation>Otimização de rotas com IA</translation>
    </message>
    <message>
        <source>Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.</source>
        <translation>Tenha sempre as melhores rotas de conexão, priorizando automaticamente os caminhos mais rápidos entre você e o servidor do jogo. Garanta ping menor e mais estabilidade.</translation>
    </message>
    <message>
        <source>Community Servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Play on community-created private servers, using optimized routes between you and the game server.</source>
        <translation>Jogue em servidores privados criados pela comunidade, usando rotas otimizadas entre você e o servidor do jogo.</translation>
    </message>
    <message>
        <source>FPS
Boost</source>
        <translation>FPS
Boost</translation>
    </message>
    <message>
        <source>With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.</source>
        <translation>Com ajustes inteligentes, o FPS Boost altera configurações avançadas do sistema e libera recursos para priorizar o desempenho do jogo, ajudando seu PC a entregar mais do que você espera.</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.</source>
        <translation>Escaneie sua rede para detectar problemas e analisar o desempenho, veja o ping de vários servidores de jogo por região e monitore a conexão com o servidor em tempo real, acompanhando latência, jitter e perda de pacotes.</translation>
    </message>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!</source>
        <translation>Você tem mais de uma conexão de internet? O Multi Internet identifica a melhor rede disponível  para evitar quedas e oscilações. Garanta estabilidade máxima para sua partida fluir sem interrupções!</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.</source>
        <translation>O Traffic Shaper garante que sua rede fique focada nos aplicativos otimizados, limitando a banda usada por outras atividades. Você ainda pode adicionar exceções para manter aplicativos importantes fora dos limites configurados.</translation>
    </message>
    <message>
        <source>Ready to boost your experience?</source>
        <translation>Pronto para turbinar sua experiência?</translation>
    </message>
    <message>
        <source>You&apos;re here thanks to our official partnership with Discord. With Quorvan you have:</source>
        <translation>Você está aqui graças à nossa parceria oficial com o Discord. Com o Quorvan você tem:</translation>
    </message>
</context>
<context>
    <name>DnsTest</name>
    <message>
        <source>Cannot determine the system DNS servers</source>
        <translation>Não é possível determinar os servidores DNS do sistema</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
    </message>
    <message>
        <source>Local DNS server</source>
        <translation>Servidor DNS local</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>DNS resolution is not working, check your DNS configuration</source>
        <translation>A resolução de DNS não está funcionando, verifique sua configuração de DNS</translation>
    </message>
</context>
<context>
    <name>DynamicCarousel</name>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
</context>
<context>
    <name>Error</name>
    <message>
        <source>An error occured while loading</source>
        <translation>Ocorreu um erro ao carregar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <source>Add exception</source>
        <translation>Adicionar exceção</translation>
    </message>
    <message>
        <source>Choose apps to bypass speed limits</source>
        <translation>Escolha apps que ignoram os limites de velocidade</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Add App.exe</source>
        <translation>Adicionar App.exe</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Add apps to bypass speed restricionts. Data will appear.</source>
        <translation>Adicione apps que ignoram os limites de velocidade. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Unrestricted downloads? &lt;a href=&quot;#&quot;&gt; Add App &lt;/a&gt;</source>
        <translation>Downloads sem restrição? &lt;a href=&quot;#&quot;&gt; Adicionar app &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Clear Exceptions</source>
        <translation>Limpar exceções</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all exceptions?</source>
        <translation>Tem certeza de que deseja limpar todas as exceções?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>FTUE</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Conclude</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>&lt;u&gt;Skip&lt;/u&gt;</source>
        <translation>&lt;u&gt;Pular&lt;/u&gt;</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue later&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continuar depois&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FTUEStartModal</name>
    <message>
        <source>Learn how to set up a game.</source>
        <translation>Aprenda a configurar um jogo.</translation>
    </message>
    <message>
        <source>Skip tutorial</source>
        <translation>Pular tutorial</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.</source>
        <translation>Esta é uma simulação de configuração de rota. Depois de concluir o tutorial, siga as instruções para configurar seu jogo.</translation>
    </message>
</context>
<context>
    <name>FTUESteps</name>
    <message>
        <source>Manage your optimized connections</source>
        <translation>Gerencie suas conexões otimizadas</translation>
    </message>
    <message>
        <source>Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.</source>
        <translation>Acesse rapidamente as configurações de conexão de cada jogo otimizado. Adicione ou remova aplicativos e ative ou desative otimizações.</translation>
    </message>
    <message>
        <source>Choose the game or app to optimize</source>
        <translation>Escolha o jogo ou app a otimizar</translation>
    </message>
    <message>
        <source>When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.</source>
        <translation>Ao adicionar uma conexão, você será levado à nossa biblioteca. Use a pesquisa ou os filtros para encontrar rapidamente o aplicativo que deseja otimizar.</translation>
    </message>
    <message>
        <source>Select a region or server</source>
        <translation>Selecione uma região ou servidor</translation>
    </message>
    <message>
        <source>This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.</source>
        <translation>Esta regra define as rotas do Quorvan usadas entre você e o servidor do jogo. Escolha entre o modo automático (recomendado) ou o modo manual.</translation>
    </message>
    <message>
        <source>Select a route</source>
        <translation>Selecione uma rota</translation>
    </message>
    <message>
        <source>In automatic mode, simply select your region, and we&apos;ll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.</source>
        <translation>No modo automático, basta selecionar sua região e encontraremos o melhor servidor para você. No modo manual, escolha primeiro uma região e depois um servidor. Para ajudar na decisão, o ping de cada servidor é exibido.</translation>
    </message>
    <message>
        <source>What are advanced settings?</source>
        <translation>O que são configurações avançadas?</translation>
    </message>
    <message>
        <source>Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.</source>
        <translation>Recomendadas para usuários com conhecimento de redes, estas opções permitem personalizar sua conexão ajustando a prioridade de rotas por país, ativando o suporte a IPv6 e configurando protocolos. Caso contrário, as configurações padrão garantem o melhor desempenho.</translation>
    </message>
    <message>
        <source>Update Quorvan routes if needed</source>
        <translation>Atualize as rotas do Quorvan se precisar</translation>
    </message>
    <message>
        <source>Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.</source>
        <translation>Aqui você pode atualizar todas as rotas novamente. A mesma análise e o mesmo carregamento feitos após o login serão repetidos.</translation>
    </message>
    <message>
        <source>Ready to optimize</source>
        <translation>Pronto para otimizar</translation>
    </message>
    <message>
        <source>After selecting the application and route, click &quot;Apply Routes&quot; to optimize your connection. Now, just start your game and enjoy!</source>
        <translation>Depois de selecionar o aplicativo e a rota, clique em &quot;Aplicar rotas&quot; para otimizar sua conexão. Agora é só iniciar o jogo e aproveitar!</translation>
    </message>
    <message>
        <source>If you want to stop optimization</source>
        <translation>Se quiser parar a otimização</translation>
    </message>
    <message>
        <source>You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.</source>
        <translation>Você pode desativar a conexão a qualquer momento com este botão ou com o card de conexão em Início e Conexões. Quando desativada, sua conexão com os servidores do jogo volta às configurações padrão do seu provedor de internet.</translation>
    </message>
</context>
<context>
    <name>FTUETooltip</name>
    <message>
        <source>Learn how to configure a route</source>
        <translation>Aprenda a configurar uma rota</translation>
    </message>
    <message>
        <source>Start step by step</source>
        <translation>Começar passo a passo</translation>
    </message>
    <message>
        <source>You haven&apos;t finished the tutorial yet</source>
        <translation>Você ainda não concluiu o tutorial</translation>
    </message>
    <message>
        <source>&lt;u&gt;Continue tutorial&lt;/u&gt;</source>
        <translation>&lt;u&gt;Continuar tutorial&lt;/u&gt;</translation>
    </message>
</context>
<context>
    <name>FileDownloader</name>
    <message>
        <source>The file at %1 is larger than %2 bytes</source>
        <translation>O arquivo em %1 é maior que %2 bytes</translation>
    </message>
    <message>
        <source>The download of %1 did not finish within %2 s</source>
        <translation>O download de %1 não terminou em %2 s</translation>
    </message>
    <message>
        <source>Network error %1: %2</source>
        <translation>Erro de rede %1: %2</translation>
    </message>
</context>
<context>
    <name>FpsBoostController</name>
    <message>
        <source>Energy Efficient Ethernet (EEE) reduce power consumption during periods of low data activity, but leads to performance impact. But to disable EEE now, network adapters must be restarted and Internet-connections must be interrupted.</source>
        <translation>O Energy Efficient Ethernet (EEE) reduz o consumo de energia em períodos de pouca atividade de dados, mas afeta o desempenho. Para desativar o EEE agora, os adaptadores de rede precisam ser reiniciados e as conexões de internet serão interrompidas.</translation>
    </message>
    <message>
        <source>Disable EEE and restart network adapters now?</source>
        <translation>Desativar o EEE e reiniciar os adaptadores de rede agora?</translation>
    </message>
</context>
<context>
    <name>GamePage</name>
    <message>
        <source>Tutorial Game</source>
        <translation>Jogo do tutorial</translation>
    </message>
    <message>
        <source>All regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Choose a region or server</source>
        <translation>Escolha uma região ou servidor</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Escolha primeiro uma região ou servidor.</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicie o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Settings reset sucessfully.</source>
        <translation>Configurações redefinidas com sucesso.</translation>
    </message>
    <message>
        <source>Routes disabled successfully.</source>
        <translation>Rotas desativadas com sucesso.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Apply routes</source>
        <translation>Aplicar rotas</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Choose the continent or region closest to the game server for best performance.</source>
        <translation>Escolha o continente ou a região mais próxima do servidor do jogo para o melhor desempenho.</translation>
    </message>
    <message>
        <source>Show connection and hardware performance data</source>
        <translation>Mostrar dados de conexão e de desempenho do hardware</translation>
    </message>
    <message>
        <source>Activate the Game overlay to display real-time ping and hardware performance stats directly on your screen while gaming. Keep track of your connection speed and system usage without leaving the game.</source>
        <translation>Ative o overlay do jogo para ver ping e desempenho do hardware em tempo real diretamente na tela enquanto joga. Acompanhe a velocidade da conexão e o uso do sistema sem sair do jogo.</translation>
    </message>
    <message>
        <source>Disables the optimization setting. May cause disconnection.</source>
        <translation>Desativa a otimização. Pode causar desconexão.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Server Unavailable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Server unavailable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Redirect login</source>
        <translation>Redirecionar login</translation>
    </message>
    <message>
        <source>Re-optimize</source>
        <translation>Reotimizar</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Re-optimize all routes</source>
        <translation>Reotimizar todas as rotas</translation>
    </message>
    <message>
        <source>Do you really want to optimize all routes again? This action may take a few seconds.</source>
        <translation>Deseja mesmo otimizar todas as rotas novamente? Isso pode levar alguns segundos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, re-optimize</source>
        <translation>Sim, reotimizar</translation>
    </message>
    <message>
        <source>Server unavaliable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Select another server to improve gameplay</source>
        <translation>Selecione outro servidor para melhorar a jogabilidade</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Não era o que você esperava? &lt;a href=&quot;#&quot;&gt; Central de ajuda &lt;/a&gt;</translation>
    </message>
    <message>
        <source>No game route yet</source>
        <translation>Ainda não há rota do jogo</translation>
    </message>
    <message>
        <source>Select route to improve gameplay. Diagram will appear.</source>
        <translation>Selecione uma rota para melhorar a jogabilidade. O diagrama aparecerá aqui.</translation>
    </message>
    <message>
        <source>Need guidance? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</source>
        <translation>Precisa de ajuda? &lt;a href=&quot;#&quot;&gt; Tutorial &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Successfully optimized routes.</source>
        <translation>Rotas otimizadas com sucesso.</translation>
    </message>
    <message>
        <source>Reset app settings</source>
        <translation>Redefinir configurações do app</translation>
    </message>
    <message>
        <source>This will reset the route settings for this application, clearing any applied routes and advanced configurations.</source>
        <translation>Isso redefinirá as configurações de rota deste aplicativo, limpando as rotas aplicadas e as configurações avançadas.</translation>
    </message>
    <message>
        <source>Do you want to continue? </source>
        <translation>Deseja continuar? </translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
</context>
<context>
    <name>GamePageController</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>IPv6 route</source>
        <translation>Rota IPv6</translation>
    </message>
    <message>
        <source>IPv4 route</source>
        <translation>Rota IPv4</translation>
    </message>
</context>
<context>
    <name>GamePageNetworkInterfacesModel</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>GameRequestModel</name>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets sent</source>
        <translation>Pacotes enviados</translation>
    </message>
    <message>
        <source>Packets received</source>
        <translation>Pacotes recebidos</translation>
    </message>
</context>
<context>
    <name>GamesLibrary</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Request game</source>
        <translation>Solicitar jogo</translation>
    </message>
    <message>
        <source>Search for a game, category or theme</source>
        <translation>Pesquise um jogo, categoria ou tema</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Não encontrou o que queria? &lt;a href=&quot;#&quot;&gt; Solicitar jogo &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Disable %1</source>
        <translation>Desativar %1</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>GamesRepeaterComponent</name>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>Search for a game</source>
        <translation>Pesquisar um jogo</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;. The game may not be available for ping measurement right now.</source>
        <translation>Não encontramos &quot;%1&quot;. O jogo pode não estar disponível para medição de ping no momento.</translation>
    </message>
    <message>
        <source>Ping measurement unavailable</source>
        <translation>Medição de ping indisponível</translation>
    </message>
    <message>
        <source>It could be a server issue or a temporary error. Please try again later.</source>
        <translation>Pode ser um problema no servidor ou um erro temporário. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>All programs</source>
        <translation>Todos os programas</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Settings restored!</source>
        <translation>Configurações restauradas!</translation>
    </message>
    <message>
        <source>Usage settings have been restored to default.</source>
        <translation>As configurações de uso foram restauradas para o padrão.</translation>
    </message>
    <message>
        <source>Route settings have been restored to default.</source>
        <translation>As configurações de rota foram restauradas para o padrão.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Redefinir configurações de rede</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes. </source>
        <translation>Sua conexão de internet será reiniciada temporariamente para aplicar estas alterações. </translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
    </message>
    <message>
        <source>usage</source>
        <translation>uso</translation>
    </message>
    <message>
        <source>route</source>
        <translation>rota</translation>
    </message>
    <message>
        <source>Restore %1 settings</source>
        <translation>Restaurar configurações de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the %1 settings?</source>
        <translation>Tem certeza de que deseja restaurar as configurações de %1?</translation>
    </message>
    <message>
        <source>Yes, restore</source>
        <translation>Sim, restaurar</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsController</name>
    <message>
        <source>Cannot modify startup</source>
        <translation>Não é possível alterar a inicialização</translation>
    </message>
    <message>
        <source>Cannot change packet redirection method</source>
        <translation>Não é possível alterar o método de redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>Beta - WFP driver is not available</source>
        <translation>O driver Beta - WFP não está disponível</translation>
    </message>
    <message>
        <source>Legacy - NDIS driver is not available</source>
        <translation>O driver Legacy - NDIS não está disponível</translation>
    </message>
</context>
<context>
    <name>HardwareInfoCard</name>
    <message>
        <source>%1%2MHz</source>
        <translation>%1%2MHz</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uso</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Need help? Get support through the channels below.</source>
        <translation>Precisa de ajuda? Receba suporte pelos canais abaixo.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Commom questions</source>
        <translation>Dúvidas comuns</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Talk to support</source>
        <translation>Fale com o suporte</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join the community</source>
        <translation>Entre na comunidade</translation>
    </message>
</context>
<context>
    <name>HelpCenter</name>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriais</translation>
    </message>
    <message>
        <source>Discover tutorials to enhance your gaming experience.</source>
        <translation>Descubra tutoriais para melhorar sua experiência de jogo.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Get the assistance you need from our dedicated support team.</source>
        <translation>Receba a ajuda que precisa da nossa equipe de suporte dedicada.</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Join our Discord server for real-time support and assistance from our gaming community.</source>
        <translation>Entre no nosso servidor do Discord para receber suporte e ajuda em tempo real da nossa comunidade de jogadores.</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
</context>
<context>
    <name>HistoryPopup</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Past ping results</source>
        <translation>Resultados de ping anteriores</translation>
    </message>
    <message>
        <source>Last result </source>
        <translation>Último resultado </translation>
    </message>
</context>
<context>
    <name>HomePage</name>
    <message>
        <source>Hardware Information</source>
        <translation>Informações de hardware</translation>
    </message>
    <message>
        <source>Go to General Settings</source>
        <translation>Ir para Configurações gerais</translation>
    </message>
    <message>
        <source>Latest added games</source>
        <translation>Últimos jogos adicionados</translation>
    </message>
</context>
<context>
    <name>HotKey</name>
    <message>
        <source>Failed to rebind to hot key {%1, %2}, GLE=%3</source>
        <translation>Falha ao reatribuir a tecla de atalho {%1, %2}, GLE=%3</translation>
    </message>
    <message>
        <source>HotKey error</source>
        <translation>Erro de tecla de atalho</translation>
    </message>
</context>
<context>
    <name>ISPModal</name>
    <message>
        <source>Claim</source>
        <translation>Resgatar</translation>
    </message>
    <message>
        <source>You have received a </source>
        <translation>Você recebeu um </translation>
    </message>
    <message>
        <source>Rare item!</source>
        <translation>Item raro!</translation>
    </message>
    <message>
        <source>is with you on the game!</source>
        <translation>está com você no jogo!</translation>
    </message>
    <message>
        <source>Open and find out</source>
        <translation>Abra e descubra</translation>
    </message>
</context>
<context>
    <name>InterfaceCard</name>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Suporta apenas IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Suporta apenas IPv4</translation>
    </message>
</context>
<context>
    <name>InterfacesPopup</name>
    <message>
        <source>Network priority set!</source>
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. O Multi Internet está ativo.</translation>
    </message>
    <message>
        <source>Failed to set network priority!</source>
        <translation>Falha ao definir a prioridade de rede!</translation>
    </message>
    <message>
        <source>Please check your configuration and try again.</source>
        <translation>Verifique sua configuração e tente novamente.</translation>
    </message>
    <message>
        <source>Set network priority order</source>
        <translation>Definir a ordem de prioridade das redes</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Interface IPv4:</source>
        <translation>IPv4 da interface:</translation>
    </message>
    <message>
        <source>Supports only IPv6</source>
        <translation>Suporta apenas IPv6</translation>
    </message>
    <message>
        <source>Public IPv4:</source>
        <translation>IPv4 público:</translation>
    </message>
    <message>
        <source>Public IPv6:</source>
        <translation>IPv6 público:</translation>
    </message>
    <message>
        <source>Supports only IPv4</source>
        <translation>Suporta apenas IPv4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Select a priority for each network.</source>
        <translation>Selecione uma prioridade para cada rede.</translation>
    </message>
</context>
<context>
    <name>LastSessionData</name>
    <message>
        <source>Last session data</source>
        <translation>Dados da última sessão</translation>
    </message>
    <message>
        <source>Rate connection</source>
        <translation>Avaliar conexão</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Average Jitter</source>
        <translation>Jitter médio</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>No connections yet</source>
        <translation>Ainda não há conexões</translation>
    </message>
    <message>
        <source>View data from your last session here and rate its quality.</source>
        <translation>Veja aqui os dados da sua última sessão e avalie a qualidade.</translation>
    </message>
    <message>
        <source>Ready to optimize? &lt;a href=&quot;#&quot;&gt; Add connection &lt;/a&gt;</source>
        <translation>Pronto para otimizar? &lt;a href=&quot;#&quot;&gt; Adicionar conexão &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>LoadingRect</name>
    <message>
        <source>Looking for updates... </source>
        <translation>Procurando atualizações... </translation>
    </message>
</context>
<context>
    <name>LoadingScreen</name>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>The route analysis failed: optimization was not started</source>
        <translation>A análise de rotas falhou: a otimização não foi iniciada</translation>
    </message>
    <message>
        <source>Analyzing routes</source>
        <translation>Analisando rotas</translation>
    </message>
</context>
<context>
    <name>LocationHelper</name>
    <message>
        <source>All Regions</source>
        <translation>Todas as regiões</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>América do Norte</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>América do Sul</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Ásia</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Oceania</source>
        <translation>Oceania</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antártida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>AN AI-POWERED</source>
        <translation>UMA PLATAFORMA</translation>
    </message>
    <message>
        <source>GAME OPTIMIZATION</source>
        <translation>DE OTIMIZAÇÃO DE JOGOS</translation>
    </message>
    <message>
        <source>PLATFORM</source>
        <translation>COM IA</translation>
    </message>
    <message>
        <source>Play on the best route</source>
        <translation>Jogue na melhor rota</translation>
    </message>
    <message>
        <source>picked for every match, live</source>
        <translation>escolhida ao vivo para cada partida</translation>
    </message>
    <message>
        <source>MULTI-ROUTE TECHNOLOGY</source>
        <translation>TECNOLOGIA MULTIRROTA</translation>
    </message>
    <message>
        <source>-38%</source>
        <translation>-38%</translation>
    </message>
    <message>
        <source>average ping on long routes</source>
        <translation>ping médio em rotas longas</translation>
    </message>
    <message>
        <source>2 million</source>
        <translation>2 milhões</translation>
    </message>
    <message>
        <source>game sessions routed every month</source>
        <translation>sessões de jogo roteadas todo mês</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping menor</translation>
    </message>
    <message>
        <source>Stable routes</source>
        <translation>Rotas estáveis</translation>
    </message>
    <message>
        <source>Fewer losses</source>
        <translation>Menos perda de pacotes</translation>
    </message>
</context>
<context>
    <name>LoginController</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to get hardware information.</source>
        <translation>Não foi possível obter as informações de hardware.</translation>
    </message>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Loading apps</source>
        <translation>Carregando apps</translation>
    </message>
    <message>
        <source>Loading configuration</source>
        <translation>Carregando configuração</translation>
    </message>
    <message>
        <source>Authentication server changed. Please re-enter email and password.</source>
        <translation>O servidor de autenticação mudou. Digite novamente o e-mail e a senha.</translation>
    </message>
    <message>
        <source>Cannot wait for the browser on port %1</source>
        <translation>Não é possível aguardar o navegador na porta %1</translation>
    </message>
    <message>
        <source>Authentication successful. You may close this page and go back to the Quorvan app</source>
        <translation>Autenticação concluída. Você pode fechar esta página e voltar ao app Quorvan</translation>
    </message>
    <message>
        <source>Cannot sign in: the secure connection to the sign-in service failed. The server that answered could not prove that it is the sign-in service; another program may be using its address. Try again later.</source>
        <translation>Não é possível entrar: a conexão segura com o serviço de login falhou. O servidor que respondeu não conseguiu provar que é o serviço de login; outro programa pode estar usando o endereço dele. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service cannot be reached. Check your internet connection and try again.</source>
        <translation>Não é possível entrar: não é possível alcançar o serviço de login. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot sign in: the sign-in service did not answer. Try again later.</source>
        <translation>Não é possível entrar: o serviço de login não respondeu. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>LoginFormRect</name>
    <message>
        <source>Invalid email or password</source>
        <translation>E-mail ou senha inválidos</translation>
    </message>
    <message>
        <source>Please sign in on %1 to activate your account</source>
        <translation>Entre em %1 para ativar sua conta</translation>
    </message>
    <message>
        <source>Please confirm your email</source>
        <translation>Confirme seu e-mail</translation>
    </message>
    <message>
        <source>You cannot participate in this closed beta test</source>
        <translation>Você não pode participar deste beta fechado</translation>
    </message>
    <message>
        <source>Internal error: </source>
        <translation>Erro interno: </translation>
    </message>
    <message>
        <source>Unknown error: </source>
        <translation>Erro desconhecido: </translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>O e-mail não pode ficar vazio</translation>
    </message>
    <message>
        <source>Please enter a valid Email</source>
        <translation>Digite um e-mail válido</translation>
    </message>
    <message>
        <source>Enter email</source>
        <translation>Digite o e-mail</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A senha não pode ficar vazia</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message>
        <source>Keep me logged in</source>
        <translation>Manter conectado</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Your Discord login requires confirmation!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Seu login com o Discord precisa de confirmação!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Go to Quorvan portal</source>
        <translation>Ir para o portal Quorvan</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Continue with Discord</source>
        <translation>Continuar com o Discord</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Não tem uma conta?</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Cadastrar</translation>
    </message>
</context>
<context>
    <name>LogsPopup</name>
    <message>
        <source>Registered Logs</source>
        <translation>Logs registrados</translation>
    </message>
    <message>
        <source>Timestamp | Events</source>
        <translation>Data e hora | Eventos</translation>
    </message>
    <message>
        <source>Server removed</source>
        <translation>Servidor removido</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Checking for Updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Network connections of proxied application will be closed.</source>
        <translation>As conexões de rede do aplicativo que passa pelo proxy serão fechadas.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Reset network configuration</source>
        <translation>Redefinir configuração de rede</translation>
    </message>
    <message>
        <source>This account just logged in on a different device</source>
        <translation>Esta conta acabou de entrar em outro dispositivo</translation>
    </message>
    <message>
        <source>You can log in to only one device at a time with the same account.</source>
        <translation>Com a mesma conta, você só pode estar conectado em um dispositivo por vez.</translation>
    </message>
    <message>
        <source>Each person should sign in with an account of their own.</source>
        <translation>Cada pessoa deve entrar com a própria conta.</translation>
    </message>
    <message>
        <source>See more here</source>
        <translation>Saiba mais aqui</translation>
    </message>
    <message>
        <source>Ok, close</source>
        <translation>Ok, fechar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Connection rules have been updated</source>
        <translation>As regras de conexão foram atualizadas</translation>
    </message>
    <message>
        <source>We have updated our network regions for Asia and Oceania.</source>
        <translation>Atualizamos nossas regiões de rede para Ásia e Oceania.</translation>
    </message>
    <message>
        <source>With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?</source>
        <translation>Com a chegada da Oceania, as regras existentes podem precisar ser atualizadas. Você tem regras de conexão usando a Ásia. Deseja alterá-las?</translation>
    </message>
    <message>
        <source>Change to Oceania</source>
        <translation>Mudar para Oceania</translation>
    </message>
    <message>
        <source>Keep Asia</source>
        <translation>Manter Ásia</translation>
    </message>
    <message>
        <source>Reset is in progress, please wait</source>
        <translation>Redefinição em andamento, aguarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Network configuration has been reset. Restart the computer to complete the process.</source>
        <translation>A configuração de rede foi redefinida. Reinicie o computador para concluir o processo.</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Aguarde ou &lt;a href=&quot;%1&quot;&gt; continue sem login automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Há uma nova mensagem para você</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 novas</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensagens</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensagem</translation>
    </message>
    <message>
        <source>Could not discover network by using all available methods</source>
        <translation>Não foi possível descobrir a rede com nenhum dos métodos disponíveis</translation>
    </message>
    <message>
        <source>Get in touch</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Quorvan may work improperly. Please contact the support.</source>
        <translation>O Quorvan pode não funcionar corretamente. Entre em contato com o suporte.</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>ModalComponentSetRoutesConfirmation</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Settings were not saved. Do you really want to leave?</source>
        <translation>As configurações não foram salvas. Deseja mesmo sair?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, I want to leave</source>
        <translation>Sim, quero sair</translation>
    </message>
</context>
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>YOUR </source>
        <translation>SUA </translation>
    </message>
    <message>
        <source>GAMEPLAY</source>
        <translation>EXPERIÊNCIA</translation>
    </message>
    <message>
        <source> EXPERIENCE</source>
        <translation> DE JOGO</translation>
    </message>
    <message>
        <source>OPTIMIZED</source>
        <translation>OTIMIZADA</translation>
    </message>
    <message>
        <source>Our &lt;b&gt;AI-optimized technology&lt;/b&gt; ensures a stable connection.</source>
        <translation>Nossa &lt;b&gt;tecnologia otimizada por IA&lt;/b&gt; garante uma conexão estável.</translation>
    </message>
    <message>
        <source>IT&apos;S TIME TO TAKE YOUR
CONNECTION TO THE</source>
        <translation>É HORA DE LEVAR SUA
CONEXÃO AO</translation>
    </message>
    <message>
        <source>NEXT LEVEL!</source>
        <translation>PRÓXIMO NÍVEL!</translation>
    </message>
    <message>
        <source>There are &lt;b&gt;more than 2000 titles&lt;/b&gt; for you &lt;br&gt;to play online with &lt;b&gt;quality&lt;/b&gt; and&lt;br&gt;connection &lt;b&gt;speed&lt;/b&gt;.</source>
        <translation>São &lt;b&gt;mais de 2000 títulos&lt;/b&gt; para você &lt;br&gt;jogar online com &lt;b&gt;qualidade&lt;/b&gt; e&lt;br&gt;&lt;b&gt;velocidade&lt;/b&gt; de conexão.</translation>
    </message>
    <message>
        <source>WHY DID YOU PICK US TO LEVEL UP&lt;br&gt; YOUR GAMING &lt;b&gt;EXPERIENCE?&lt;/b&gt;</source>
        <translation>POR QUE VOCÊ NOS ESCOLHEU PARA ELEVAR&lt;br&gt; SUA &lt;b&gt;EXPERIÊNCIA&lt;/b&gt; DE JOGO?</translation>
    </message>
    <message>
        <source>Low FPS, laggy gameplay</source>
        <translation>FPS baixo, jogo travando</translation>
    </message>
    <message>
        <source>Can&apos;t optimize server routes</source>
        <translation>Não consigo otimizar as rotas do servidor</translation>
    </message>
    <message>
        <source>System slowing down performance</source>
        <translation>Sistema deixando o desempenho lento</translation>
    </message>
    <message>
        <source>High ping, slow response</source>
        <translation>Ping alto, resposta lenta</translation>
    </message>
    <message>
        <source>Hard to pick lowest latency server</source>
        <translation>Difícil escolher o servidor com menor latência</translation>
    </message>
    <message>
        <source>Unstable connection or fluctuations</source>
        <translation>Conexão instável ou com oscilações</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
</context>
<context>
    <name>ModalOnboarding</name>
    <message>
        <source>I&apos;ll view it later</source>
        <translation>Vou ver depois</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>ModalOverlay</name>
    <message>
        <source>Apply in-game overlay</source>
        <translation>Aplicar overlay do jogo</translation>
    </message>
    <message>
        <source>To apply in-game overlay, this option in FPS boost must be disabled.</source>
        <translation>Para aplicar o overlay do jogo, esta opção do FPS Boost precisa estar desativada.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Take me there</source>
        <translation>Leve-me até lá</translation>
    </message>
    <message>
        <source>&quot;Turn off Windows performance counters” is currently enabled</source>
        <translation>&quot;Desativar os contadores de desempenho do Windows” está ativado no momento</translation>
    </message>
    <message>
        <source>The in-game overlay is not available on this system.</source>
        <translation>O overlay do jogo não está disponível neste sistema.</translation>
    </message>
</context>
<context>
    <name>ModalProxyDisabled</name>
    <message>
        <source>The Quorvan proxy is currently disabled</source>
        <translation>O proxy do Quorvan está desativado no momento</translation>
    </message>
    <message>
        <source>To optimize this connection, the Quorvan proxy must be enabled.</source>
        <translation>Para otimizar esta conexão, o proxy do Quorvan precisa estar ativado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enable and Apply Routes</source>
        <translation>Ativar e aplicar rotas</translation>
    </message>
    <message>
        <source>Routes applied successfully!</source>
        <translation>Rotas aplicadas com sucesso!</translation>
    </message>
    <message>
        <source>Start the game and enjoy a stable connection.</source>
        <translation>Inicie o jogo e aproveite uma conexão estável.</translation>
    </message>
    <message>
        <source>Choose a region or server first.</source>
        <translation>Escolha primeiro uma região ou servidor.</translation>
    </message>
    <message>
        <source>Apply Routes</source>
        <translation>Aplicar rotas</translation>
    </message>
</context>
<context>
    <name>ModalRegionRemovedComponent</name>
    <message>
        <source>Server Unavaliable</source>
        <translation>Servidor indisponível</translation>
    </message>
    <message>
        <source>Choose another server to continue optmizing the %1</source>
        <translation>Escolha outro servidor para continuar otimizando %1</translation>
    </message>
    <message>
        <source>Choose a region or a server</source>
        <translation>Escolha uma região ou um servidor</translation>
    </message>
</context>
<context>
    <name>ModalWhatsTheDifference</name>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Saiba mais </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
</context>
<context>
    <name>Mtr</name>
    <message>
        <source>No route to the test server</source>
        <translation>Não há rota para o servidor de teste</translation>
    </message>
</context>
<context>
    <name>MultiInternet</name>
    <message>
        <source>Multi Internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Networks refreshed</source>
        <translation>Redes atualizadas</translation>
    </message>
    <message>
        <source>All available networks for Multi Internet have been listed.</source>
        <translation>Todas as redes disponíveis para o Multi Internet foram listadas.</translation>
    </message>
    <message>
        <source>Use more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.</source>
        <translation>Use mais de uma conexão ao mesmo tempo para otimizar seus aplicativos e evitar interrupções nas suas sessões.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Refresh networks</source>
        <translation>Atualizar redes</translation>
    </message>
    <message>
        <source>See if any new networks are available.</source>
        <translation>Veja se há novas redes disponíveis.</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Multi internet is not supported in “Legacy - NDIS</source>
        <translation>O Multi Internet não é suportado em “Legacy - NDIS</translation>
    </message>
    <message>
        <source>Identifying connections</source>
        <translation>Identificando conexões</translation>
    </message>
    <message>
        <source>Click to turn on Multi Internet</source>
        <translation>Clique para ativar o Multi Internet</translation>
    </message>
    <message>
        <source>This will only take a few seconds... </source>
        <translation>Isso levará só alguns segundos... </translation>
    </message>
    <message>
        <source>Use simultaneous connections. Ideal for users with more than one provider.</source>
        <translation>Use conexões simultâneas. Ideal para quem tem mais de um provedor.</translation>
    </message>
    <message>
        <source>Switch to “Beta - WFP” in &lt;a href=&quot;settings&quot;&gt;Packets redirection method&lt;/a&gt; (General settings) to use Multi Internet.</source>
        <translation>Mude para “Beta - WFP” em &lt;a href=&quot;settings&quot;&gt;Método de redirecionamento de pacotes&lt;/a&gt; (Configurações gerais) para usar o Multi Internet.</translation>
    </message>
    <message>
        <source>Attention:</source>
        <translation>Atenção:</translation>
    </message>
    <message>
        <source>To ensure connection stability, you need at least two active internet services selected.</source>
        <translation>Para garantir a estabilidade da conexão, você precisa selecionar pelo menos dois serviços de internet ativos.</translation>
    </message>
    <message>
        <source>You can also select only the specific network interfaces that you want to use.</source>
        <translation>Você também pode selecionar apenas as interfaces de rede específicas que deseja usar.</translation>
    </message>
    <message>
        <source>Using a single internet service will not provide improved stability.</source>
        <translation>Usar um único serviço de internet não melhora a estabilidade.</translation>
    </message>
    <message>
        <source>All selected network interfaces will consume data.</source>
        <translation>Todas as interfaces de rede selecionadas consumirão dados.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Quorvan não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Ver possíveis soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Network priorities changed</source>
        <translation>Prioridades de rede alteradas</translation>
    </message>
    <message>
        <source>Your internet will briefly disconnect for the changes to take effect.</source>
        <translation>Sua internet será desconectada por um instante para que as alterações tenham efeito.</translation>
    </message>
    <message>
        <source>If you choose not to apply now, the settings will take effect the next time you restart your PC.</source>
        <translation>Se você não aplicar agora, as configurações terão efeito na próxima vez que reiniciar o PC.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>I’ll do it later</source>
        <translation>Vou fazer isso depois</translation>
    </message>
    <message>
        <source>Yes, restart connections</source>
        <translation>Sim, reiniciar conexões</translation>
    </message>
    <message>
        <source>Network priority set!</source>
        <translation>Prioridade de rede definida!</translation>
    </message>
    <message>
        <source>Your connections have been prioritized as selected. Multi Internet is active.</source>
        <translation>Suas conexões foram priorizadas conforme selecionado. O Multi Internet está ativo.</translation>
    </message>
</context>
<context>
    <name>MultiInternetErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Algo no seu sistema está impedindo o Quorvan de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilege during installation</source>
        <translation>Falta de privilégio de administrador durante a instalação</translation>
    </message>
    <message>
        <source>Bad driver installation, needs reinstall</source>
        <translation>Driver mal instalado, precisa ser reinstalado</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Driver not supported</source>
        <translation>Driver não suportado</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator and try again</source>
        <translation>Executar o Quorvan como administrador e tentar novamente</translation>
    </message>
    <message>
        <source>Restart your PC and try again</source>
        <translation>Reiniciar o PC e tentar novamente</translation>
    </message>
    <message>
        <source>Uninstall and do a clean Quorvan installation</source>
        <translation>Desinstalar e fazer uma instalação limpa do Quorvan</translation>
    </message>
    <message>
        <source>If the error persists, please</source>
        <translation>Se o erro persistir,</translation>
    </message>
    <message>
        <source>contact our support</source>
        <translation>fale com nosso suporte</translation>
    </message>
</context>
<context>
    <name>MyDataCard</name>
    <message>
        <source>My data</source>
        <translation>Meus dados</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
</context>
<context>
    <name>Navbar</name>
    <message>
        <source>Quorvan ON</source>
        <translation>Quorvan LIGADO</translation>
    </message>
    <message>
        <source>Quorvan OFF</source>
        <translation>Quorvan DESLIGADO</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Did not find what you wanted? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Request Game &lt;/a&gt;</source>
        <translation>Não encontrou o que queria? &lt;br&gt; &lt;a href=&quot;#&quot;&gt; Solicitar jogo &lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>NetworkMapController</name>
    <message>
        <source>(Routes:</source>
        <translation>(Rotas:</translation>
    </message>
    <message>
        <source>Could not discover network by using %1 because your ISP limits number of request.</source>
        <translation>Não foi possível descobrir a rede usando %1 porque seu provedor limita o número de solicitações.</translation>
    </message>
    <message>
        <source>Change the method to %1 and try again?</source>
        <translation>Mudar o método para %1 e tentar novamente?</translation>
    </message>
</context>
<context>
    <name>News</name>
    <message>
        <source>Stay in</source>
        <translation>Fique por dentro</translation>
    </message>
    <message>
        <source>View all posts</source>
        <translation>Ver todas as publicações</translation>
    </message>
    <message>
        <source>Check it out!</source>
        <translation>Confira!</translation>
    </message>
</context>
<context>
    <name>NotificationsComponent</name>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>There is a new message for you</source>
        <translation>Há uma nova mensagem para você</translation>
    </message>
    <message>
        <source>%1 new %2</source>
        <translation>%1 %2 novas</translation>
    </message>
    <message>
        <source>messages</source>
        <translation>mensagens</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mensagem</translation>
    </message>
</context>
<context>
    <name>OptimizeButtonComponent</name>
    <message>
        <source>Ready to optimize?</source>
        <translation>Pronto para otimizar?</translation>
    </message>
    <message>
        <source>Add a game or app and ensure the best connection route.</source>
        <translation>Adicione um jogo ou app e garanta a melhor rota de conexão.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>OverlayHud</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>—— ms</source>
        <translation>—— ms</translation>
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
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
</context>
<context>
    <name>PerformanceBoost</name>
    <message>
        <source>PC boost</source>
        <translation>PC Boost</translation>
    </message>
    <message>
        <source>System tweaks</source>
        <translation>Ajustes do sistema</translation>
    </message>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
</context>
<context>
    <name>PerformanceBoostButtonsRow</name>
    <message>
        <source>System performance enhancements</source>
        <translation>Melhorias de desempenho do sistema</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>High performance</source>
        <translation>Alto desempenho</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>PingComponent</name>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>PingGameModal</name>
    <message>
        <source>Region ping test failed</source>
        <translation>Falha no teste de ping por região</translation>
    </message>
    <message>
        <source>Region ping test completed</source>
        <translation>Teste de ping por região concluído</translation>
    </message>
    <message>
        <source>Searching ping for selected game regions</source>
        <translation>Buscando o ping das regiões do jogo selecionadas</translation>
    </message>
    <message>
        <source>It could be a network issue or a temporary error.</source>
        <translation>Pode ser um problema de rede ou um erro temporário.</translation>
    </message>
    <message>
        <source>View region ping results.</source>
        <translation>Ver os resultados de ping por região.</translation>
    </message>
    <message>
        <source>This will only take a few seconds...</source>
        <translation>Isso levará só alguns segundos...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Retry ping test</source>
        <translation>Refazer teste de ping</translation>
    </message>
</context>
<context>
    <name>PingMonitoring</name>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>Check the game&apos;s ping</source>
        <translation>Verifique o ping do jogo</translation>
    </message>
    <message>
        <source>See the ping for multiple game servers based on the region you select.</source>
        <translation>Veja o ping de vários servidores do jogo com base na região selecionada.</translation>
    </message>
    <message>
        <source>Choose a game to ping</source>
        <translation>Escolha um jogo para medir o ping</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Best servers</source>
        <translation>Melhores servidores</translation>
    </message>
    <message>
        <source>Worst servers</source>
        <translation>Piores servidores</translation>
    </message>
    <message>
        <source>Server region (A-Z)</source>
        <translation>Região do servidor (A-Z)</translation>
    </message>
    <message>
        <source>Server region (Z-A)</source>
        <translation>Região do servidor (Z-A)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servidores</translation>
    </message>
    <message>
        <source>Higher ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Lower ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Average ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Server unresponsive</source>
        <translation>Servidor sem resposta</translation>
    </message>
    <message>
        <source>Server communication unavailable for this region</source>
        <translation>Comunicação com o servidor indisponível para esta região</translation>
    </message>
    <message>
        <source>No ping checked yet</source>
        <translation>Nenhum ping verificado ainda</translation>
    </message>
    <message>
        <source>Verify the game’s latency without Quorvan. Data will appear here.</source>
        <translation>Verifique a latência do jogo sem o Quorvan. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Want to test performance? &lt;a href=&quot;#&quot;&gt;Choose a game to ping&lt;/a&gt;</source>
        <translation>Quer testar o desempenho? &lt;a href=&quot;#&quot;&gt;Escolha um jogo para medir o ping&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>PopOverCSAT</name>
    <message>
        <source>Bad</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>Great</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>Rate your connection</source>
        <translation>Avalie sua conexão</translation>
    </message>
    <message>
        <source>Help us understand your choice! Tell us your reasons. Your feedback is important!</source>
        <translation>Ajude-nos a entender sua escolha! Conte seus motivos. Sua opinião é importante!</translation>
    </message>
    <message>
        <source>Remove comment</source>
        <translation>Remover comentário</translation>
    </message>
    <message>
        <source>Add comment</source>
        <translation>Adicionar comentário</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Profile</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source> Are you sure you want to log out? </source>
        <translation> Tem certeza de que deseja sair? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>ProxyRun</name>
    <message>
        <source>Proxy error</source>
        <translation>Erro do proxy</translation>
    </message>
    <message>
        <source>No packet redirection methods available</source>
        <translation>Nenhum método de redirecionamento de pacotes disponível</translation>
    </message>
    <message>
        <source>Starting Proxy</source>
        <translation>Iniciando o proxy</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Parando o proxy</translation>
    </message>
    <message>
        <source>Changing Packet Redirection</source>
        <translation>Alterando o redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>to %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>Proxy is inactive</source>
        <translation>O proxy está inativo</translation>
    </message>
    <message>
        <source>Seems that a Firewall is blocking Quorvan driver. The packet redirection method will be changed in an attempt to solve the problem.</source>
        <translation>Parece que um firewall está bloqueando o driver do Quorvan. O método de redirecionamento de pacotes será alterado para tentar resolver o problema.</translation>
    </message>
    <message>
        <source>Firewall blocked Quorvan.</source>
        <translation>O firewall bloqueou o Quorvan.</translation>
    </message>
    <message>
        <source>Please disable Firewall or add Quorvan to exceptions. If error persist contact our support.</source>
        <translation>Desative o firewall ou adicione o Quorvan às exceções. Se o erro persistir, fale com nosso suporte.</translation>
    </message>
</context>
<context>
    <name>PwdChangeRect</name>
    <message>
        <source>Reset your password</source>
        <translation>Redefina sua senha</translation>
    </message>
    <message>
        <source>The password you received is temporary. We ask that you reset it now.</source>
        <translation>A senha que você recebeu é temporária. Pedimos que você a redefina agora.</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Your password must include:</source>
        <translation>Sua senha deve ter:</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least a number</source>
        <translation>Pelo menos um número</translation>
    </message>
    <message>
        <source>At least a symbol</source>
        <translation>Pelo menos um símbolo</translation>
    </message>
    <message>
        <source>At least a lowercase letter</source>
        <translation>Pelo menos uma letra minúscula</translation>
    </message>
    <message>
        <source>At least an uppercase letter</source>
        <translation>Pelo menos uma letra maiúscula</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oops, something went wrong!&lt;/b&gt; Please try again, and if the issue persists, contact support.</source>
        <translation>&lt;b&gt;Ops, algo deu errado!&lt;/b&gt; Tente novamente e, se o problema persistir, fale com o suporte.</translation>
    </message>
    <message>
        <source>Confirm and Login</source>
        <translation>Confirmar e entrar</translation>
    </message>
    <message>
        <source>Looking for updates... </source>
        <translation>Procurando atualizações... </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Verify proxy rule file</source>
        <translation>Verificar arquivo de regras do proxy</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Settings file damaged</source>
        <translation>Arquivo de configurações danificado</translation>
    </message>
    <message>
        <source>Quorvan&apos;s settings file was damaged and could not be read. It was kept as:
%1

Quorvan now starts with fresh settings: sign in again and choose your settings anew.</source>
        <translation>O arquivo de configurações do Quorvan estava danificado e não pôde ser lido. Ele foi guardado como:
%1

O Quorvan agora inicia com configurações novas: entre novamente e escolha suas configurações de novo.</translation>
    </message>
    <message>
        <source>Quorvan cannot start</source>
        <translation>O Quorvan não pode iniciar</translation>
    </message>
    <message>
        <source>Quorvan cannot open its settings file:
%1

Make sure that the disk is not full and that you may read and write that folder, then start Quorvan again.</source>
        <translation>O Quorvan não consegue abrir seu arquivo de configurações:
%1

Verifique se o disco não está cheio e se você pode ler e gravar nessa pasta e inicie o Quorvan novamente.</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Quorvan works, but your sign-in and the changes you make are not kept when it closes. Make sure that the disk is not full and that you may write to that file and its folder, then start Quorvan again.</source>
        <translation>O Quorvan não consegue gravar seu arquivo de configurações:
%1

O Quorvan funciona, mas seu login e as alterações que você fizer não são mantidos quando ele fecha. Verifique se o disco não está cheio e se você pode gravar nesse arquivo e na pasta dele e inicie o Quorvan novamente.</translation>
    </message>
    <message>
        <source>Cannot read the rule file &quot;%1&quot;: it does not exist, is a folder, is larger than 16 MiB or may not be read.</source>
        <translation>Não é possível ler o arquivo de regras "%1": ele não existe, é uma pasta, tem mais de 16 MiB ou não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>QuorvanApp</name>
    <message>
        <source>Running: %1 (%2)</source>
        <translation>Em execução: %1 (%2)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Network connections of proxied applications will be closed.</source>
        <translation>As conexões de rede dos aplicativos que passam pelo proxy serão fechadas.</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuar?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Your session has expired, please sign in again.</source>
        <translation>Sua sessão expirou, entre novamente.</translation>
    </message>
    <message>
        <source>Stopping Proxy</source>
        <translation>Parando o proxy</translation>
    </message>
    <message>
        <source>Closing Quorvan</source>
        <translation>Fechando o Quorvan</translation>
    </message>
    <message>
        <source>Windows Update Settings</source>
        <translation>Configurações do Windows Update</translation>
    </message>
    <message>
        <source>Delivery Optimization for Windows Updates using Peer-to-Peer mechanism may break a game connection. This mechanism will be disabled. Only Microsoft&apos;s servers will be used instead.</source>
        <translation>A Otimização de Entrega do Windows Update via Peer-to-Peer pode prejudicar a conexão de um jogo. Esse mecanismo será desativado e apenas os servidores da Microsoft serão usados.</translation>
    </message>
    <message>
        <source>Settings cannot be saved</source>
        <translation>Não é possível salvar as configurações</translation>
    </message>
    <message>
        <source>Quorvan cannot write its settings file:
%1

Changes made from now on are not kept. Make sure that the disk is not full and that you may write to that file and its folder.</source>
        <translation>O Quorvan não consegue gravar seu arquivo de configurações:
%1

As alterações feitas a partir de agora não são mantidas. Verifique se o disco não está cheio e se você pode gravar nesse arquivo e na pasta dele.</translation>
    </message>
</context>
<context>
    <name>QuorvanToolTip</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>Quorvan_ConfigLine</name>
    <message>
        <source>Select a key</source>
        <translation>Selecione uma tecla</translation>
    </message>
</context>
<context>
    <name>Quorvan_Page</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>RAMInfoCard</name>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>RamCleanerErrorModal</name>
    <message>
        <source>Why is this feature unavailable?</source>
        <translation>Por que este recurso está indisponível?</translation>
    </message>
    <message>
        <source>Something on your system is preventing Quorvan from running it.</source>
        <translation>Algo no seu sistema está impedindo o Quorvan de executá-lo.</translation>
    </message>
    <message>
        <source>Possible causes:</source>
        <translation>Possíveis causas:</translation>
    </message>
    <message>
        <source>Missing administrator privilegies</source>
        <translation>Faltam privilégios de administrador</translation>
    </message>
    <message>
        <source>Recent Windows update</source>
        <translation>Atualização recente do Windows</translation>
    </message>
    <message>
        <source>Antivirus, firewall, or other security software blocking access</source>
        <translation>Antivírus, firewall ou outro software de segurança bloqueando o acesso</translation>
    </message>
    <message>
        <source>What you can try:</source>
        <translation>O que você pode tentar:</translation>
    </message>
    <message>
        <source>Run Quorvan as administrator</source>
        <translation>Execute o Quorvan como administrador</translation>
    </message>
    <message>
        <source>Restart your PC</source>
        <translation>Reinicie o PC</translation>
    </message>
    <message>
        <source>Check your antivirus and firewall settings</source>
        <translation>Verifique as configurações do antivírus e do firewall</translation>
    </message>
</context>
<context>
    <name>RamCleanerTab</name>
    <message>
        <source>Allow list updated!</source>
        <translation>Lista de permissões atualizada!</translation>
    </message>
    <message>
        <source>%1 was removed.</source>
        <translation>%1 foi removido.</translation>
    </message>
    <message>
        <source>This feature is blocked on your system</source>
        <translation>Este recurso está bloqueado no seu sistema</translation>
    </message>
    <message>
        <source>Quorvan couldn&apos;t access the system resources needed to run it.</source>
        <translation>O Quorvan não conseguiu acessar os recursos do sistema necessários para executá-lo.</translation>
    </message>
    <message>
        <source>Want to know what might be causing this? &lt;a href=&apos;#&apos;&gt;See possible solutions&lt;/a&gt;</source>
        <translation>Quer saber o que pode estar causando isso? &lt;a href=&apos;#&apos;&gt;Ver possíveis soluções&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Allow list</source>
        <translation>Lista de permissões</translation>
    </message>
    <message>
        <source>Don&apos;t clean these apps</source>
        <translation>Não limpar estes apps</translation>
    </message>
    <message>
        <source>Add App</source>
        <translation>Adicionar app</translation>
    </message>
    <message>
        <source>No exceptions added</source>
        <translation>Nenhuma exceção adicionada</translation>
    </message>
    <message>
        <source>Keep your essential apps untouched</source>
        <translation>Mantenha seus apps essenciais intactos</translation>
    </message>
    <message>
        <source>Prefer not to clean a specific app? &lt;a href=&apos;#&apos;&gt;Add app&lt;/a&gt;</source>
        <translation>Prefere não limpar um app específico? &lt;a href=&apos;#&apos;&gt;Adicionar app&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
</context>
<context>
    <name>RamStatusCard</name>
    <message>
        <source>RAM cleaner</source>
        <translation>Limpador de RAM</translation>
    </message>
    <message>
        <source>Boost system performance by clearing unnecessary memory.&lt;br&gt;Useful after extended use or when multiple apps are running.</source>
        <translation>Melhore o desempenho do sistema liberando memória desnecessária.&lt;br&gt;Útil após uso prolongado ou com vários apps abertos.</translation>
    </message>
    <message>
        <source>Needs cleaning</source>
        <translation>Precisa de limpeza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usada</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>%1 GB total</source>
        <translation>%1 GB no total</translation>
    </message>
    <message>
        <source>Memory cleaned successfully</source>
        <translation>Memória limpa com sucesso</translation>
    </message>
    <message>
        <source>%1 GB of RAM is now free.</source>
        <translation>%1 GB de RAM estão livres agora.</translation>
    </message>
    <message>
        <source>Memory could not be cleaned</source>
        <translation>Não foi possível limpar a memória</translation>
    </message>
    <message>
        <source>No process memory could be freed.</source>
        <translation>Não foi possível liberar memória de nenhum processo.</translation>
    </message>
</context>
<context>
    <name>RealTimeMonitoringTab</name>
    <message>
        <source>Server Monitoring</source>
        <translation>Monitoramento de servidores</translation>
    </message>
    <message>
        <source>Follow the ping variation of your connection in real time.</source>
        <translation>Acompanhe a variação do ping da sua conexão em tempo real.</translation>
    </message>
    <message>
        <source>IP address </source>
        <translation>Endereço IP </translation>
    </message>
    <message>
        <source>View logs</source>
        <translation>Ver logs</translation>
    </message>
    <message>
        <source>All metrics</source>
        <translation>Todas as métricas</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>ms | seconds</source>
        <translation>ms | segundos</translation>
    </message>
    <message>
        <source>Monitoring disabled</source>
        <translation>Monitoramento desativado</translation>
    </message>
    <message>
        <source>Measure your connection without Quorvan. Data will appear.</source>
        <translation>Meça sua conexão sem o Quorvan. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>View servers ping tracking? &lt;a href=&quot;#&quot;&gt; Enable&lt;/a&gt;</source>
        <translation>Ver o acompanhamento do ping dos servidores? &lt;a href=&quot;#&quot;&gt; Ativar&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Add Server</source>
        <translation>Adicionar servidor</translation>
    </message>
    <message>
        <source>ICMP (Default)</source>
        <translation>ICMP (padrão)</translation>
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
        <translation>Digite o host ou o IP do servidor</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Host already under monitoring.</source>
        <translation>Este host já está sendo monitorado.</translation>
    </message>
    <message>
        <source>Try a different host or IP Address. &lt;a href=&quot;#&quot;&gt;Try again&lt;/a&gt;</source>
        <translation>Tente outro host ou endereço IP. &lt;a href=&quot;#&quot;&gt;Tentar novamente&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Not a valid host name or IP address.</source>
        <translation>Não é um nome de host nem um endereço IP válido.</translation>
    </message>
</context>
<context>
    <name>RegionSelection</name>
    <message>
        <source>Select a route for %1</source>
        <translation>Selecione uma rota para %1</translation>
    </message>
    <message>
        <source>Automatic server selection</source>
        <translation>Seleção automática de servidor</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally.</source>
        <translation>O Quorvan seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do jogo, global ou por continente.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability without needing to know the game server location.</source>
        <translation>Para menor latência e mais estabilidade sem precisar saber onde fica o servidor do jogo.</translation>
    </message>
    <message>
        <source>Manual server selection</source>
        <translation>Seleção manual de servidor</translation>
    </message>
    <message>
        <source>You select the Quorvan server closest to the game server to optimize your connection and potentially reduce latency.</source>
        <translation>Você seleciona o servidor Quorvan mais próximo do servidor do jogo para otimizar sua conexão e possivelmente reduzir a latência.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability, or to force a specific region by selecting a nearby server.</source>
        <translation>Para menor latência e mais estabilidade, ou para forçar uma região específica selecionando um servidor próximo.</translation>
    </message>
    <message>
        <source>Community server selection</source>
        <translation>Seleção de servidor da comunidade</translation>
    </message>
    <message>
        <source>Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.</source>
        <translation>O Quorvan seleciona dinamicamente as rotas mais eficientes para sua conexão, otimizando-a com base na região do servidor da comunidade.</translation>
    </message>
    <message>
        <source>For reduced latency and improved stability when connecting to a Community server.</source>
        <translation>Para menor latência e mais estabilidade ao se conectar a um servidor da comunidade.</translation>
    </message>
    <message>
        <source>When to use it?</source>
        <translation>Quando usar?</translation>
    </message>
    <message>
        <source>Choose the region you&apos;re going to play, and we will find our closest server.</source>
        <translation>Escolha a região em que vai jogar e encontraremos nosso servidor mais próximo.</translation>
    </message>
    <message>
        <source>Select one of our servers close to the server you&apos;re going to play.</source>
        <translation>Selecione um dos nossos servidores próximo ao servidor em que você vai jogar.</translation>
    </message>
    <message>
        <source>Select one of those listed community servers that you want to connect.</source>
        <translation>Selecione um dos servidores da comunidade listados ao qual deseja se conectar.</translation>
    </message>
    <message>
        <source>What&apos;s the difference?</source>
        <translation>Qual é a diferença?</translation>
    </message>
    <message>
        <source>This %1 does not have automatic choice.</source>
        <translation>Este %1 não tem escolha automática.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Attention.&lt;/b&gt; To guarantee stability and reduce latency when manually selecting, you must choose the Quorvan server closest to the game server, otherwise the service may lose efficiency.</source>
        <translation>&lt;b&gt;Atenção.&lt;/b&gt; Para garantir estabilidade e reduzir a latência na seleção manual, você deve escolher o servidor Quorvan mais próximo do servidor do jogo; caso contrário, o serviço pode perder eficiência.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Find out more </source>
        <translation>Saiba mais </translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
</context>
<context>
    <name>RequestGamePage</name>
    <message>
        <source>Request a new game or program</source>
        <translation>Solicite um novo jogo ou programa</translation>
    </message>
    <message>
        <source>Request Game</source>
        <translation>Solicitar jogo</translation>
    </message>
    <message>
        <source>Monitor network activities to create a new game/program request</source>
        <translation>Monitore as atividades de rede para criar uma solicitação de novo jogo/programa</translation>
    </message>
    <message>
        <source>Official application name</source>
        <translation>Nome oficial do aplicativo</translation>
    </message>
    <message>
        <source>Unofficial server</source>
        <translation>Servidor não oficial</translation>
    </message>
    <message>
        <source>Unofficial Server Name</source>
        <translation>Nome do servidor não oficial</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Save request</source>
        <translation>Salvar solicitação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>ResultsPage</name>
    <message>
        <source>Metrics:</source>
        <translation>Métricas:</translation>
    </message>
    <message>
        <source>Network analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico da conexão</translation>
    </message>
    <message>
        <source>Last result</source>
        <translation>Último resultado</translation>
    </message>
    <message>
        <source>Result from history</source>
        <translation>Resultado do histórico</translation>
    </message>
    <message>
        <source>Internet Provider</source>
        <translation>Provedor de internet</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>User location</source>
        <translation>Localização do usuário</translation>
    </message>
    <message>
        <source>Web browsing</source>
        <translation>Navegação na web</translation>
    </message>
    <message>
        <source>Audio calls</source>
        <translation>Chamadas de voz</translation>
    </message>
    <message>
        <source>4k video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Video conferencing</source>
        <translation>Videoconferência</translation>
    </message>
    <message>
        <source>Low latency gaming</source>
        <translation>Jogos com baixa latência</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Shows how your connection performs across various activities even during heavy network usage.</source>
        <translation>Mostra como sua conexão se comporta em várias atividades, mesmo com uso intenso da rede.</translation>
    </message>
    <message>
        <source>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latency: &amp;lt; 500 ms</source>
        <translation>Download: &gt; 2 Mb/s | Upload: &gt; 100 Kb/s | Latência: &amp;lt; 500 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 100 Kb/s | Upload: &gt; 100 Kb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>4K video streaming</source>
        <translation>Streaming de vídeo 4K</translation>
    </message>
    <message>
        <source>Download: &gt; 25 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 25 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latency (95th percentile): &amp;lt; 400 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 5 Mb/s | Latência (percentil 95): &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latency (95th percentile): &amp;lt; 40 ms</source>
        <translation>Download: &gt; 10 Mb/s | Upload: &gt; 3 Mb/s | Latência (percentil 95): &amp;lt; 40 ms</translation>
    </message>
    <message>
        <source>Under ideal conditions</source>
        <translation>Em condições ideais</translation>
    </message>
    <message>
        <source>Under load conditions</source>
        <translation>Em condições de carga</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latência</translation>
    </message>
    <message>
        <source>Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.</source>
        <translation>Mostra quanto tempo os dados levam para ir do seu dispositivo ao servidor. Quanto menor a latência, mais rápido sua conexão responde.</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Sem carga</translation>
    </message>
    <message>
        <source>Under load (Download)</source>
        <translation>Com carga (download)</translation>
    </message>
    <message>
        <source>Under load (Upload)</source>
        <translation>Com carga (upload)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Bufferbloat</source>
        <translation>Bufferbloat</translation>
    </message>
    <message>
        <source>Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.</source>
        <translation>Mostra como sua conexão lida com tráfego intenso. Aumentos menores de latência indicam mais estabilidade.</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 5 ms</source>
        <translation>Aumento de latência &amp;lt; 5 ms</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 30 ms</source>
        <translation>Aumento de latência &amp;lt; 30 ms</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 60 ms</source>
        <translation>Aumento de latência &amp;lt; 60 ms</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 200 ms</source>
        <translation>Aumento de latência &amp;lt; 200 ms</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Latency increase &amp;lt; 400 ms</source>
        <translation>Aumento de latência &amp;lt; 400 ms</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Latency increase &gt;= 400 ms</source>
        <translation>Aumento de latência &gt;= 400 ms</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.</source>
        <translation>A velocidade com que você recebe dados da internet, como ao baixar arquivos ou assistir a vídeos por streaming. Quanto maior a velocidade, mais rápido você acessa o conteúdo online.</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.</source>
        <translation>A velocidade com que você envia dados para a internet, como ao enviar arquivos ou transmitir vídeos ao vivo. Uma velocidade de upload maior significa envios mais rápidos.</translation>
    </message>
    <message>
        <source>%1 Mb/s</source>
        <translation>%1 Mb/s</translation>
    </message>
    <message>
        <source>Data Used:</source>
        <translation>Dados usados:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Average Ping:</source>
        <translation>Ping médio:</translation>
    </message>
    <message>
        <source>Jitter:</source>
        <translation>Jitter:</translation>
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
        <translation>O UDP é um protocolo que envia dados rapidamente, sem verificar se cada parte chega corretamente. É ótimo para atividades que precisam de velocidade e toleram pequenas perdas, como jogos online e transmissões ao vivo.</translation>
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
        <translation>O TCP garante que todos os dados cheguem com segurança e na ordem certa. É mais confiável, mas um pouco mais lento que o UDP, perfeito para navegar na web ou baixar arquivos.</translation>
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
        <translation>O ICMP é um protocolo usado para verificar o estado da rede, como quando você faz um &quot;ping&quot; para testar sua conexão. Ele não transmite dados como o UDP e o TCP, mas ajuda a diagnosticar problemas de rede.</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average latency</source>
        <translation>Latência média</translation>
    </message>
    <message>
        <source>Packet</source>
        <translation>Pacotes</translation>
    </message>
    <message>
        <source>Number of packets sent and received.</source>
        <translation>Número de pacotes enviados e recebidos.</translation>
    </message>
    <message>
        <source>Packet loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>MTR statistics</source>
        <translation>Estatísticas do MTR</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.</source>
        <translation>Mostra as etapas pelas quais sua conexão passa até chegar ao servidor. Ajuda a identificar lentidão ou perda de dados no caminho.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.</source>
        <translation>A latência (também chamada de ping) é o tempo que os dados levam para ir do seu dispositivo ao servidor e voltar. Latência menor significa respostas mais rápidas.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Pior</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>DNS server status</source>
        <translation>Status do servidor DNS</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it&apos;s working properly and at a good speed.</source>
        <translation>O DNS traduz os endereços dos sites que você acessa. Aqui você vê a rapidez com que seu servidor DNS responde e se ele está funcionando bem e em boa velocidade.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Average response</source>
        <translation>Resposta média</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Unresponsive</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Slowest</source>
        <translation>Mais lento</translation>
    </message>
    <message>
        <source>Fastest</source>
        <translation>Mais rápido</translation>
    </message>
</context>
<context>
    <name>RouteDetails</name>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Quorvan server</source>
        <translation>Servidor Quorvan</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviados</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebidos</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Average Ping</source>
        <translation>Ping médio</translation>
    </message>
    <message>
        <source>Lower Ping</source>
        <translation>Ping mais baixo</translation>
    </message>
    <message>
        <source>Higher Ping</source>
        <translation>Ping mais alto</translation>
    </message>
    <message>
        <source>Last Ping</source>
        <translation>Último ping</translation>
    </message>
</context>
<context>
    <name>RouteSettingsCard</name>
    <message>
        <source>Real-time optimization</source>
        <translation>Otimização em tempo real</translation>
    </message>
    <message>
        <source>Calculates in real time which are the best routes for your connection. Ensures that the best route is being used</source>
        <translation>Calcula em tempo real as melhores rotas para sua conexão. Garante que a melhor rota esteja sendo usada</translation>
    </message>
    <message>
        <source>Smart optimization</source>
        <translation>Otimização inteligente</translation>
    </message>
    <message>
        <source>Analyze only the routes that can be efficient for your connection</source>
        <translation>Analisar apenas as rotas que podem ser eficientes para sua conexão</translation>
    </message>
    <message>
        <source>Enable high priority QoS</source>
        <translation>Ativar QoS de alta prioridade</translation>
    </message>
    <message>
        <source>By activating QoS, applications that are using Quorvan will have better performance due to traffic control</source>
        <translation>Com o QoS ativado, os aplicativos que usam o Quorvan terão melhor desempenho graças ao controle de tráfego</translation>
    </message>
    <message>
        <source>Allow dual routes</source>
        <translation>Permitir rotas duplas</translation>
    </message>
    <message>
        <source>Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information</source>
        <translation>Permite enviar pacotes ao servidor de destino por duas rotas simultâneas, otimizando a entrega das informações</translation>
    </message>
    <message>
        <source>Enable high UDP ports</source>
        <translation>Ativar portas UDP altas</translation>
    </message>
    <message>
        <source>Use high UDP ports, useful in NAT/Firewall environments</source>
        <translation>Usar portas UDP altas, útil em ambientes com NAT/firewall</translation>
    </message>
    <message>
        <source>Automatic (Recommended)</source>
        <translation>Automático (recomendado)</translation>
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
        <translation>Configurações de rota</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Accuracy in route optimization</source>
        <translation>Precisão da otimização de rotas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Protocols for routes analysis</source>
        <translation>Protocolos para análise de rotas</translation>
    </message>
    <message>
        <source>Network protocol</source>
        <translation>Protocolo de rede</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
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
        <translation>Versão do IP</translation>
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
        <translation>Método de redirecionamento de pacotes</translation>
    </message>
    <message>
        <source>Windows network settings</source>
        <translation>Configurações de rede do Windows</translation>
    </message>
    <message>
        <source>This option resets Network Shell and IPConfig settings back to default.</source>
        <translation>Esta opção redefine as configurações do Network Shell e do IPConfig para o padrão.</translation>
    </message>
    <message>
        <source>Reset network settings</source>
        <translation>Redefinir configurações de rede</translation>
    </message>
</context>
<context>
    <name>RoutesDetailsModel</name>
    <message>
        <source>Lost</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>Established</source>
        <translation>Estabelecida</translation>
    </message>
</context>
<context>
    <name>ScannerCard</name>
    <message>
        <source>Requirement</source>
        <translation>Requisito</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#&quot;&gt;Learn more&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#&quot;&gt;Saiba mais&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ScannerFinishModal</name>
    <message>
        <source>Export result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>Share on social media.</source>
        <translation>Compartilhe nas redes sociais.</translation>
    </message>
    <message>
        <source>SHOW IT OFF!</source>
        <translation>MOSTRE PARA TODOS!</translation>
    </message>
    <message>
        <source>Great stats?</source>
        <translation>Ótimas estatísticas?</translation>
    </message>
    <message>
        <source>Flex it!</source>
        <translation>Exiba!</translation>
    </message>
    <message>
        <source>Connection issues?</source>
        <translation>Problemas de conexão?</translation>
    </message>
    <message>
        <source>Let your friends know!</source>
        <translation>Conte para seus amigos!</translation>
    </message>
    <message>
        <source>Unstable gameplay?</source>
        <translation>Jogo instável?</translation>
    </message>
    <message>
        <source>Optimize with Quorvan!</source>
        <translation>Otimize com o Quorvan!</translation>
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
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Roteamento</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Past scanner results</source>
        <translation>Resultados anteriores do scanner</translation>
    </message>
</context>
<context>
    <name>ScannerRunningModal</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>View results</source>
        <translation>Ver resultados</translation>
    </message>
    <message>
        <source>Verifying DNS Resolution</source>
        <translation>Verificando a resolução de DNS</translation>
    </message>
    <message>
        <source>Checking DNS server response time...</source>
        <translation>Verificando o tempo de resposta do servidor DNS...</translation>
    </message>
    <message>
        <source>Measuring average DNS resolution speed...</source>
        <translation>Medindo a velocidade média de resolução de DNS...</translation>
    </message>
    <message>
        <source>Assessing server location...</source>
        <translation>Avaliando a localização do servidor...</translation>
    </message>
    <message>
        <source>Checking Protocol Latency</source>
        <translation>Verificando a latência dos protocolos</translation>
    </message>
    <message>
        <source>Measuring jitter to assess data transmission...</source>
        <translation>Medindo o jitter para avaliar a transmissão de dados...</translation>
    </message>
    <message>
        <source>Checking average latency for each protocol...</source>
        <translation>Verificando a latência média de cada protocolo...</translation>
    </message>
    <message>
        <source>Tracking packet transmission rates...</source>
        <translation>Acompanhando as taxas de transmissão de pacotes...</translation>
    </message>
    <message>
        <source>Measuring packet loss to detect connection...</source>
        <translation>Medindo a perda de pacotes da conexão...</translation>
    </message>
    <message>
        <source>Measuring Connection Performance</source>
        <translation>Medindo o desempenho da conexão</translation>
    </message>
    <message>
        <source>Measuring bufferbloat ...</source>
        <translation>Medindo o bufferbloat ...</translation>
    </message>
    <message>
        <source>Checking latency under no load, download, and upload...</source>
        <translation>Verificando a latência sem carga, no download e no upload...</translation>
    </message>
    <message>
        <source>Analyzing performance for browsing, calls, and gaming...</source>
        <translation>Analisando o desempenho para navegação, chamadas e jogos...</translation>
    </message>
    <message>
        <source>Measuring download speed for data transfer...</source>
        <translation>Medindo a velocidade de download...</translation>
    </message>
    <message>
        <source>Verifying upload speed...</source>
        <translation>Verificando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Analyzing Data Routing</source>
        <translation>Analisando o roteamento de dados</translation>
    </message>
    <message>
        <source>Measuring each route&apos;s latency...</source>
        <translation>Medindo a latência de cada rota...</translation>
    </message>
    <message>
        <source>Tracking packet loss at each hop...</source>
        <translation>Acompanhando a perda de pacotes em cada salto...</translation>
    </message>
    <message>
        <source>Monitoring sent and received data...</source>
        <translation>Monitorando os dados enviados e recebidos...</translation>
    </message>
    <message>
        <source>Evaluating response times...</source>
        <translation>Avaliando os tempos de resposta...</translation>
    </message>
    <message>
        <source>Identifying routes with high latency...</source>
        <translation>Identificando rotas com latência alta...</translation>
    </message>
    <message>
        <source>Scanner completed</source>
        <translation>Scanner concluído</translation>
    </message>
    <message>
        <source>Check out your results now</source>
        <translation>Confira seus resultados agora</translation>
    </message>
    <message>
        <source>Scanner failed!</source>
        <translation>Falha no scanner!</translation>
    </message>
    <message>
        <source>Fetching configuration...</source>
        <translation>Obtendo a configuração...</translation>
    </message>
    <message>
        <source>Fetching servers list...</source>
        <translation>Obtendo a lista de servidores...</translation>
    </message>
    <message>
        <source>Selecting best server based on ping...</source>
        <translation>Selecionando o melhor servidor pelo ping...</translation>
    </message>
    <message>
        <source>Starting bufferbloat test...</source>
        <translation>Iniciando o teste de bufferbloat...</translation>
    </message>
    <message>
        <source>Starting download test...</source>
        <translation>Iniciando o teste de download...</translation>
    </message>
    <message>
        <source>Testing download speed...</source>
        <translation>Testando a velocidade de download...</translation>
    </message>
    <message>
        <source>Starting upload test...</source>
        <translation>Iniciando o teste de upload...</translation>
    </message>
    <message>
        <source>Testing upload speed...</source>
        <translation>Testando a velocidade de upload...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ScannerSelection</name>
    <message>
        <source>What do you want to analyze?</source>
        <translation>O que você quer analisar?</translation>
    </message>
    <message>
        <source>Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.</source>
        <translation>Selecione quais aspectos da sua conexão de internet analisar. Desmarque os que não precisar ou mantenha todos selecionados para um diagnóstico completo da rede.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Verify DNS Resolution</source>
        <translation>Verificar a resolução de DNS</translation>
    </message>
    <message>
        <source>Check if your current DNS server is working. It ensures fast, secure access to game servers.</source>
        <translation>Verifique se seu servidor DNS atual está funcionando. Ele garante acesso rápido e seguro aos servidores de jogo.</translation>
    </message>
    <message>
        <source>DNS Resolution</source>
        <translation>Resolução de DNS</translation>
    </message>
    <message>
        <source>When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.

Fast DNS resolution ensures you stay in the game without delays.

It&apos;s crucial for a smooth gaming experience where every second counts.</source>
        <translation>Quando você inicia um jogo, seu dispositivo converte instantaneamente nomes de domínio em endereços IP, conectando você aos servidores do jogo sem complicação.

Uma resolução de DNS rápida mantém você no jogo sem atrasos.

Ela é essencial para uma experiência de jogo fluida, em que cada segundo conta.</translation>
    </message>
    <message>
        <source>Measure Connection Performance</source>
        <translation>Medir o desempenho da conexão</translation>
    </message>
    <message>
        <source>Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.</source>
        <translation>Verifique a velocidade da sua conexão e avalie os principais fatores que influenciam sua qualidade para garantir uma jogabilidade rápida, sem lag e fluida.</translation>
    </message>
    <message>
        <source>Connection Speed</source>
        <translation>Velocidade da conexão</translation>
    </message>
    <message>
        <source>Connection speed measures how fast data travels from your device to game servers.

Higher speed means smoother gameplay, with your actions registering in real-time.

Throughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.</source>
        <translation>A velocidade da conexão mede a rapidez com que os dados vão do seu dispositivo aos servidores do jogo.

Mais velocidade significa jogabilidade mais fluida, com suas ações registradas em tempo real.

A taxa de transferência verifica como sua conexão lida com grandes volumes de dados em partidas intensas, mantendo você à frente.</translation>
    </message>
    <message>
        <source>Check Protocol Latency</source>
        <translation>Verificar a latência dos protocolos</translation>
    </message>
    <message>
        <source>Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.</source>
        <translation>Avalie a estabilidade e o desempenho da conexão nos protocolos UDP, TCP e ICMP medindo latência, jitter e perda de pacotes.</translation>
    </message>
    <message>
        <source>Connection Quality</source>
        <translation>Qualidade da conexão</translation>
    </message>
    <message>
        <source>Connection quality isn’t just about speed—it’s also about reliability and consistency.

Low ping leads to faster response times.

Packet loss checks ensure your data reaches the server, preventing disconnects.

Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.</source>
        <translation>Qualidade de conexão não é só velocidade: também é confiabilidade e consistência.

Ping baixo leva a respostas mais rápidas.

As verificações de perda de pacotes garantem que seus dados cheguem ao servidor, evitando desconexões.

As medições de jitter e bufferbloat garantem que sua conexão continue estável, mantendo sua jogabilidade suave e constante.</translation>
    </message>
    <message>
        <source>Analyze Data Routing</source>
        <translation>Analisar o roteamento de dados</translation>
    </message>
    <message>
        <source>Examine your data path for bottlenecks. Also, monitor the connection between network locations.</source>
        <translation>Examine o caminho dos seus dados em busca de gargalos. Monitore também a conexão entre locais da rede.</translation>
    </message>
    <message>
        <source>Data Routing</source>
        <translation>Roteamento de dados</translation>
    </message>
    <message>
        <source>Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.

Tools like MTR track this path, spotting any bottlenecks that could slow you down.

By optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.</source>
        <translation>O roteamento de dados mapeia o trajeto que seus dados fazem até os servidores do jogo e de volta, mantendo sua conexão fluida e sem lag.

Ferramentas como o MTR acompanham esse caminho e encontram gargalos que poderiam deixar você mais lento.

Ao otimizar essas rotas, reduzimos atrasos e garantimos uma jogabilidade fluida e responsiva.</translation>
    </message>
</context>
<context>
    <name>ScannerTab</name>
    <message>
        <source>View history</source>
        <translation>Ver histórico</translation>
    </message>
    <message>
        <source>Run scanner</source>
        <translation>Executar scanner</translation>
    </message>
    <message>
        <source>Export failed!</source>
        <translation>Falha na exportação!</translation>
    </message>
    <message>
        <source>Export completed!</source>
        <translation>Exportação concluída!</translation>
    </message>
    <message>
        <source>Scanner result saved as PNG.</source>
        <translation>Resultado do scanner salvo como PNG.</translation>
    </message>
    <message>
        <source>Connection diagnostic</source>
        <translation>Diagnóstico da conexão</translation>
    </message>
    <message>
        <source>Scan your network to identify potential issues and analyze performance.</source>
        <translation>Escaneie sua rede para identificar possíveis problemas e analisar o desempenho.</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>Exportar resultado</translation>
    </message>
    <message>
        <source>No scanner run yet</source>
        <translation>Nenhum scanner executado ainda</translation>
    </message>
    <message>
        <source>Run scanner to analyze your connection without Quorvan. Data will appear.</source>
        <translation>Execute o scanner para analisar sua conexão sem o Quorvan. Os dados aparecerão aqui.</translation>
    </message>
    <message>
        <source>Ready to start? &lt;a href=&quot;#&quot;&gt;Run scanner&lt;/a&gt;</source>
        <translation>Pronto para começar? &lt;a href=&quot;#&quot;&gt;Executar scanner&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
    <message>
        <source>interface_order_%1</source>
        <translation>interface_order_%1</translation>
    </message>
    <message>
        <source>Please wait or &lt;a href=&quot;%1&quot;&gt; proceed without auto-login &lt;/a&gt;</source>
        <translation>Aguarde ou &lt;a href=&quot;%1&quot;&gt; continue sem login automático &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Authenticating your access</source>
        <translation>Autenticando seu acesso</translation>
    </message>
</context>
<context>
    <name>ServerCardComponent</name>
    <message>
        <source>Something went wrong!</source>
        <translation>Algo deu errado!</translation>
    </message>
    <message>
        <source>Unable to add this server. Please try again or contact support.</source>
        <translation>Não foi possível adicionar este servidor. Tente novamente ou fale com o suporte.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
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
        <translation>Ping</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Spikes</source>
        <translation>Picos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
</context>
<context>
    <name>ServersDropdown</name>
    <message>
        <source>CUSTOM REGIONS</source>
        <translation>REGIÕES PERSONALIZADAS</translation>
    </message>
    <message>
        <source>REGIONS</source>
        <translation>REGIÕES</translation>
    </message>
    <message>
        <source>SERVERS</source>
        <translation>SERVIDORES</translation>
    </message>
    <message>
        <source>Search for a region</source>
        <translation>Pesquisar uma região</translation>
    </message>
    <message>
        <source>Search for a server</source>
        <translation>Pesquisar um servidor</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>RESULTADOS</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>We could not find &quot;%1&quot;.</source>
        <translation>Não encontramos &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not what you hoped for? &lt;a href=&quot;#&quot;&gt; Help Center &lt;/a&gt;</source>
        <translation>Não era o que você esperava? &lt;a href=&quot;#&quot;&gt; Central de ajuda &lt;/a&gt;</translation>
    </message>
    <message>
        <source>(Recommended)</source>
        <translation>(Recomendado)</translation>
    </message>
    <message>
        <source>Update ping</source>
        <translation>Atualizar ping</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>SideMenu</name>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Launcher</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Emulator</source>
        <translation>Emulador</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Community servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
    <message>
        <source>Network Analyzer</source>
        <translation>Analisador de rede</translation>
    </message>
    <message>
        <source>PC Boost</source>
        <translation>PC Boost</translation>
    </message>
    <message>
        <source>Multi internet</source>
        <translation>Multi Internet</translation>
    </message>
    <message>
        <source>Traffic Shaper</source>
        <translation>Traffic Shaper</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Help Center</source>
        <translation>Central de ajuda</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
</context>
<context>
    <name>SidebarModelDelegate</name>
    <message>
        <source>Community servers</source>
        <translation>Servidores da comunidade</translation>
    </message>
</context>
<context>
    <name>Speedtest</name>
    <message>
        <source>Could not retrieve the speedtest configuration</source>
        <translation>Não foi possível obter a configuração do teste de velocidade</translation>
    </message>
    <message>
        <source>Invalid speedtest configuration</source>
        <translation>Configuração do teste de velocidade inválida</translation>
    </message>
    <message>
        <source>No test servers could be retrieved</source>
        <translation>Não foi possível obter nenhum servidor de teste</translation>
    </message>
    <message>
        <source>Test servers did not respond</source>
        <translation>Os servidores de teste não responderam</translation>
    </message>
    <message>
        <source>Could not resolve the test server address</source>
        <translation>Não foi possível resolver o endereço do servidor de teste</translation>
    </message>
    <message>
        <source>No data transferred during the download test</source>
        <translation>Nenhum dado transferido durante o teste de download</translation>
    </message>
    <message>
        <source>The download pre-test failed</source>
        <translation>O pré-teste de download falhou</translation>
    </message>
    <message>
        <source>No data transferred during the upload test</source>
        <translation>Nenhum dado transferido durante o teste de upload</translation>
    </message>
    <message>
        <source>The upload pre-test failed</source>
        <translation>O pré-teste de upload falhou</translation>
    </message>
</context>
<context>
    <name>StackRightOnboarding</name>
    <message>
        <source>See how &lt;font color=&apos;%1&apos;&gt; your connection &lt;/font&gt; performs &lt;font color=&apos;%1&apos;&gt;without Quorvan.&lt;/font&gt;</source>
        <translation>Veja como &lt;font color=&apos;%1&apos;&gt; sua conexão &lt;/font&gt; se sai &lt;font color=&apos;%1&apos;&gt;sem o Quorvan.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Move forward to &lt;font color=&apos;%1&apos;&gt;discover &lt;/font&gt; the issues &lt;font color=&apos;%1&apos;&gt;we can help you &lt;/font&gt; identify with our &lt;font color=&apos;%1&apos;&gt;three powerful tools &lt;/font&gt; for &lt;font color=&apos;%1&apos;&gt;free.&lt;/font&gt;</source>
        <translation>Avance para &lt;font color=&apos;%1&apos;&gt;descobrir &lt;/font&gt; os problemas que &lt;font color=&apos;%1&apos;&gt;podemos ajudar você &lt;/font&gt; a identificar com nossas &lt;font color=&apos;%1&apos;&gt;três ferramentas poderosas &lt;/font&gt; &lt;font color=&apos;%1&apos;&gt;de graça.&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Not sure what&apos;s &lt;font color=&apos;%1&apos;&gt;slowing down&lt;/font&gt; your &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</source>
        <translation>Não sabe o que está &lt;font color=&apos;%1&apos;&gt;deixando lenta&lt;/font&gt; a sua &lt;font color=&apos;%1&apos;&gt;internet?&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Lost in &lt;font color=&apos;%1&apos;&gt;technical details &lt;/font&gt;trying to &lt;font color=&apos;%1&apos;&gt;understand your connection&lt;/font&gt;?</source>
        <translation>Perdido em &lt;font color=&apos;%1&apos;&gt;detalhes técnicos &lt;/font&gt;tentando &lt;font color=&apos;%1&apos;&gt;entender sua conexão&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Can your &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; plan &lt;font color=&apos;%1&apos;&gt;keep up with your&#xa0;gaming &lt;/font&gt;?</source>
        <translation>Seu plano de &lt;font color=&apos;%1&apos;&gt;internet &lt;/font&gt; consegue &lt;font color=&apos;%1&apos;&gt;acompanhar seus jogos &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Not sure &lt;font color=&apos;%1&apos;&gt;what affects &lt;/font&gt; your connection &lt;font color=&apos;%1&apos;&gt; in different&#xa0;activities&lt;/font&gt;?</source>
        <translation>Não sabe &lt;font color=&apos;%1&apos;&gt;o que afeta &lt;/font&gt; sua conexão &lt;font color=&apos;%1&apos;&gt; em diferentes atividades&lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Tired of &lt;font color=&apos;%1&apos;&gt;joining servers &lt;/font&gt; only &lt;font color=&apos;%1&apos;&gt;to find the ping high later &lt;/font&gt;?</source>
        <translation>Cansado de &lt;font color=&apos;%1&apos;&gt;entrar em servidores &lt;/font&gt; só &lt;font color=&apos;%1&apos;&gt;para descobrir depois que o ping está alto &lt;/font&gt;?</translation>
    </message>
    <message>
        <source>Trying &lt;font color=&apos;%1&apos;&gt;multiple servers &lt;/font&gt; just to find the &lt;font color=&apos;%1&apos;&gt;best ping &lt;/font&gt;?</source>
        <translation>Testando &lt;font color=&apos;%1&apos;&gt;vários servidores &lt;/font&gt; só para achar o &lt;font color=&apos;%1&apos;&gt;melhor ping &lt;/font&gt;?</translation>
    </message>
</context>
<context>
    <name>StatusTag</name>
    <message>
        <source>Optimized</source>
        <translation>Otimizado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>SystemTweaksTab</name>
    <message>
        <source>Turn off Windows performance counters</source>
        <translation>Desativar contadores de desempenho</translation>
    </message>
    <message>
        <source>Disable Windows monitoring to free up CPU resources and improve game performance.</source>
        <translation>Desative o monitoramento do Windows para liberar CPU e melhorar o desempenho nos jogos.</translation>
    </message>
    <message>
        <source>If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC&apos;s performance, you might prefer to keep monitoring enabled.</source>
        <translation>Se você gosta de ver estatísticas detalhadas de desempenho enquanto joga ou ajusta o desempenho do PC com frequência, talvez prefira manter o monitoramento ativado.</translation>
    </message>
    <message>
        <source>Maximum performance for games</source>
        <translation>Desempenho máximo para jogos</translation>
    </message>
    <message>
        <source>Prioritizes processing for the game, minimizing the impact of other programs.</source>
        <translation>Prioriza o processamento do jogo, minimizando o impacto de outros programas.</translation>
    </message>
    <message>
        <source>If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?</source>
        <translation>Se você já tem uma máquina monstruosa que roda tudo no ultra, talvez nem perceba diferença. Mas quem disse que você quer economizar energia, né?</translation>
    </message>
    <message>
        <source>Minimum priority for background processes</source>
        <translation>Prioridade mínima em segundo plano</translation>
    </message>
    <message>
        <source>Lowers the priority of background services and frees up more resources for the game.</source>
        <translation>Reduz a prioridade dos serviços em segundo plano e libera mais recursos para o jogo.</translation>
    </message>
    <message>
        <source>If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks.</source>
        <translation>Se você costuma usar programas pesados junto com o jogo (como gravação ou streaming), a prioridade mínima pode afetar o desempenho dessas outras tarefas.</translation>
    </message>
    <message>
        <source>Turn off Network power-saving</source>
        <translation>Desativar a economia de energia da rede</translation>
    </message>
    <message>
        <source>Disables Network power-saving features to improve connection stability.</source>
        <translation>Desativa os recursos de economia de energia da rede para melhorar a estabilidade da conexão.</translation>
    </message>
    <message>
        <source>If you&apos;re just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way.</source>
        <translation>Se você está só navegando ou assistindo a streams, economizar um pouco de energia pode ser uma boa ideia. Mas se sua missão é vencer, o modo de economia pode atrapalhar.</translation>
    </message>
    <message>
        <source>Turn off Game Bar background recordings</source>
        <translation>Desativar gravações da Game Bar</translation>
    </message>
    <message>
        <source>Disables automatic recordings and captures to free up resources and improve FPS.</source>
        <translation>Desativa gravações e capturas automáticas para liberar recursos e melhorar o FPS.</translation>
    </message>
    <message>
        <source>If you enjoy automatically capturing your best plays and don&apos;t want to miss any epic clips, you might prefer to keep this feature enabled.</source>
        <translation>Se você gosta de capturar automaticamente suas melhores jogadas e não quer perder nenhum clipe épico, talvez prefira manter este recurso ativado.</translation>
    </message>
    <message>
        <source>Keep all cores active</source>
        <translation>Manter todos os núcleos ativos</translation>
    </message>
    <message>
        <source>Keeps all CPU cores active to ensure maximum performance.</source>
        <translation>Mantém todos os núcleos da CPU ativos para garantir o desempenho máximo.</translation>
    </message>
    <message>
        <source>If your goal is to save energy and you&apos;re playing something less demanding, you might not need all cores active all the time.</source>
        <translation>Se seu objetivo é economizar energia e você está jogando algo menos exigente, talvez não precise de todos os núcleos ativos o tempo todo.</translation>
    </message>
    <message>
        <source>Turn off NTFS Last Access Time stamp</source>
        <translation>Desativar o registro de último acesso do NTFS</translation>
    </message>
    <message>
        <source>Disables recent files logging to improve disk performance.</source>
        <translation>Desativa o registro de arquivos recentes para melhorar o desempenho do disco.</translation>
    </message>
    <message>
        <source>If you use your PC for work with many files and need the access history for organization or backup, it&apos;s better to keep this enabled.</source>
        <translation>Se você usa o PC para trabalhar com muitos arquivos e precisa do histórico de acesso para organização ou backup, é melhor manter isto ativado.</translation>
    </message>
    <message>
        <source>Turn off SuperFetch</source>
        <translation>Desativar o SuperFetch</translation>
    </message>
    <message>
        <source>Disable SuperFetch to free up more RAM for the game.</source>
        <translation>Desative o SuperFetch para liberar mais RAM para o jogo.</translation>
    </message>
    <message>
        <source>If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use.</source>
        <translation>Se você alterna rapidamente entre vários programas e jogos, desativar este recurso pode fazer com que eles carreguem mais devagar quando não estiverem em uso.</translation>
    </message>
    <message>
        <source>Turn off Windows file indexing</source>
        <translation>Desativar a indexação de arquivos do Windows</translation>
    </message>
    <message>
        <source>Disable Windows file indexing, freeing up the disk for other activities.</source>
        <translation>Desative a indexação de arquivos do Windows, liberando o disco para outras atividades.</translation>
    </message>
    <message>
        <source>If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled.</source>
        <translation>Se você usa a pesquisa rápida para encontrar arquivos no PC com frequência e depende dela no trabalho, talvez prefira manter a indexação ativada.</translation>
    </message>
    <message>
        <source>Ultimate performance mode</source>
        <translation>Modo de desempenho máximo</translation>
    </message>
    <message>
        <source>Enable Ultimate performance power plan.</source>
        <translation>Ativar o plano de energia Desempenho Máximo.</translation>
    </message>
    <message>
        <source>If you&apos;re using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life.</source>
        <translation>Se você usa um notebook fora da tomada ou precisa reduzir o consumo de energia, este recurso pode aumentar bastante o uso de energia e afetar a bateria.</translation>
    </message>
    <message>
        <source>Restart your computer to apply the changes.</source>
        <translation>Reinicie o computador para aplicar as alterações.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>After restarting, you will be able to enable the in-game overlay.</source>
        <translation>Depois de reiniciar, você poderá ativar o overlay do jogo.</translation>
    </message>
    <message>
        <source>Network restart</source>
        <translation>Reinício da rede</translation>
    </message>
    <message>
        <source>Your internet connection will be temporarily restarted to apply these changes.</source>
        <translation>Sua conexão de internet será reiniciada temporariamente para aplicar estas alterações.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, restart</source>
        <translation>Sim, reiniciar</translation>
    </message>
    <message>
        <source>You will need to restart your computer</source>
        <translation>Você precisará reiniciar o computador</translation>
    </message>
    <message>
        <source>Feature unavailable</source>
        <translation>Recurso indisponível</translation>
    </message>
    <message>
        <source>Not recommended if...</source>
        <translation>Não recomendado se...</translation>
    </message>
</context>
<context>
    <name>TasksTable</name>
    <message>
        <source>Process</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detectado</translation>
    </message>
    <message>
        <source>Packets Sent</source>
        <translation>Pacotes enviados</translation>
    </message>
    <message>
        <source>Packets Received</source>
        <translation>Pacotes recebidos</translation>
    </message>
</context>
<context>
    <name>ToggleSwitch</name>
    <message>
        <source>Keep me logged in.</source>
        <translation>Manter conectado.</translation>
    </message>
    <message>
        <source>Network Reset</source>
        <translation>Redefinição de rede</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes, reset</source>
        <translation>Sim, redefinir</translation>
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
        <translation>Limite de velocidade aplicado</translation>
    </message>
    <message>
        <source>Limits speed for connections outside Quorvan</source>
        <translation>Limita a velocidade das conexões fora do Quorvan</translation>
    </message>
    <message>
        <source>Traffic shaper disabled</source>
        <translation>Traffic Shaper desativado</translation>
    </message>
    <message>
        <source>Limit your speed connections outside Quorvan.</source>
        <translation>Limite a velocidade das suas conexões fora do Quorvan.</translation>
    </message>
    <message>
        <source>This will not affect your route optimizations. &lt;a href=&quot;#&quot;&gt; Enable &lt;/a&gt;</source>
        <translation>Isso não afetará suas otimizações de rota. &lt;a href=&quot;#&quot;&gt; Ativar &lt;/a&gt;</translation>
    </message>
    <message>
        <source>Traffic Shapper is not supported in NDIS mode</source>
        <translation>O Traffic Shaper não é suportado no modo NDIS</translation>
    </message>
    <message>
        <source>Switch to WFP mode in &lt;a href=&quot;#&quot;&gt; General settings &lt;/a&gt; to use Traffic Shaper.</source>
        <translation>Mude para o modo WFP em &lt;a href=&quot;#&quot;&gt; Configurações gerais &lt;/a&gt; para usar o Traffic Shaper.</translation>
    </message>
    <message>
        <source>Download limit (MB/s)</source>
        <translation>Limite de download (MB/s)</translation>
    </message>
    <message>
        <source>Upload limit (MB/s)</source>
        <translation>Limite de upload (MB/s)</translation>
    </message>
    <message>
        <source>Limit only if my proxy is slow</source>
        <translation>Limitar só se meu proxy estiver lento</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the settings?</source>
        <translation>Tem certeza de que deseja redefinir as configurações?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Limits are whole MB/s up to 4095: download %1, upload %2.</source>
        <translation>Os limites são MB/s inteiros até 4095: download %1, upload %2.</translation>
    </message>
    <message>
        <source>No speed limit applied</source>
        <translation>Nenhum limite de velocidade aplicado</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Restore Window</source>
        <translation>Restaurar janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>UsageSettingsCard</name>
    <message>
        <source>Start automatically with Windows</source>
        <translation>Iniciar automaticamente com o Windows</translation>
    </message>
    <message>
        <source>Quorvan will start automatically with Windows</source>
        <translation>O Quorvan será iniciado automaticamente com o Windows</translation>
    </message>
    <message>
        <source>Activate when starting Quorvan</source>
        <translation>Ativar ao iniciar o Quorvan</translation>
    </message>
    <message>
        <source>Quorvan will be activated automatically when started</source>
        <translation>O Quorvan será ativado automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Minimize Quorvan to tray on close</source>
        <translation>Minimizar o Quorvan para a bandeja ao fechar</translation>
    </message>
    <message>
        <source>When I click close, Quorvan will be running in the background in the tray</source>
        <translation>Quando eu clicar em fechar, o Quorvan continuará rodando em segundo plano na bandeja</translation>
    </message>
    <message>
        <source>Display a notification when an application is connected via Quorvan</source>
        <translation>Mostrar uma notificação quando um aplicativo se conectar pelo Quorvan</translation>
    </message>
    <message>
        <source>When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows</source>
        <translation>Quando um aplicativo com rota ativa no Quorvan for iniciado, uma notificação será exibida pelo Windows</translation>
    </message>
    <message>
        <source>Hot Keys</source>
        <translation>Teclas de atalho</translation>
    </message>
    <message>
        <source>Decreases response time between keyboard keys through operating system settings.</source>
        <translation>Diminui o tempo de resposta entre as teclas do teclado por meio de configurações do sistema operacional.</translation>
    </message>
    <message>
        <source>Shortcut to stop all connections</source>
        <translation>Atalho para interromper todas as conexões</translation>
    </message>
    <message>
        <source>When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted</source>
        <translation>Ao pressionar as teclas de atalho, as conexões ativas do jogo em primeiro plano serão interrompidas na hora</translation>
    </message>
    <message>
        <source>Usage settings</source>
        <translation>Configurações de uso</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation>Tamanho da janela</translation>
    </message>
    <message>
        <source>Hardware data monitoring</source>
        <translation>Monitoramento dos dados de hardware</translation>
    </message>
    <message>
        <source>Tracks your system&apos;s CPU, GPU and RAM performance in real-time. If disabled, you won&apos;t be able to use the overlay feature.</source>
        <translation>Acompanha o desempenho de CPU, GPU e RAM do sistema em tempo real. Se desativado, você não poderá usar o overlay.</translation>
    </message>
</context>
<context>
    <name>WarningRoute</name>
    <message>
        <source>We don&apos;t recommend using only one route unless you have limited bandwidth. &lt;b&gt; Your game experience may suffer &lt;/b&gt;</source>
        <translation>Não recomendamos usar apenas uma rota, a menos que sua banda seja limitada. &lt;b&gt; Sua experiência de jogo pode ser prejudicada &lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>WinpkFilterThread</name>
    <message>
        <source>Quorvan cannot capture games: it found no folder of your own for its capture socket (%1). Set XDG_RUNTIME_DIR to a private folder of yours before starting Quorvan, then enable the proxy again.</source>
        <translation>O Quorvan não consegue capturar jogos: não encontrou uma pasta sua para o soquete de captura (%1). Defina XDG_RUNTIME_DIR como uma pasta particular sua antes de iniciar o Quorvan e ative o proxy novamente.</translation>
    </message>
</context>
</TS>
