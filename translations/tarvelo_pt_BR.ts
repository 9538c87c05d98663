<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Desenvolvido por Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Não é possível mostrar o histórico: a janela do histórico não está instalada.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Erro ao carregar o arquivo de moedas. Baixar as cotações atuais agora?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>as cotações de referência do Banco Central Europeu e a API aberta de moedas (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Cotações: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Permitir a conexão com a internet?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Falha ao conectar à internet.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Tempo esgotado ao tentar conectar à internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Falha ao baixar as cotações.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Falha ao salvar as cotações.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Cotações atualizadas com sucesso!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>A versão %1 já está disponível. Deseja visitar o site para baixá-la agora?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Baixando…
%1 bytes recebidos</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, valor inválido</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>O histórico de cotações não tem cotações de %1, então nada pode ser desenhado.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Fora do histórico de cotações: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Atualização: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, há %1 dias</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Valor na primeira moeda</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Valor na segunda moeda</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Valor na terceira moeda</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Primeira moeda</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Segunda moeda</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Terceira moeda</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Selecionar moedas</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Preferência do painel de entrada</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Atualizado em 23 de dezembro de 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Atualizar au&amp;tomaticamente</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Moeda personalizada</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Moeda:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Cotação:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cotação</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Moedas personalizadas</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Moeda personalizada 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Moeda personalizada 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Moeda personalizada 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Cotações de %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 em %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – Histórico</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Cotações até %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Gráfico do histórico de cotações</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>As setas esquerda e direita movem o marcador um dia; Home e End vão ao primeiro e ao último dia</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>As cotações do dia sob o ponteiro</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>sem cotação em %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Digite um código, nome ou país</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>“%1”: nenhuma moeda</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>“%1”: 1 moeda</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>“%1”: %n moeda</numerusform>
            <numerusform>“%1”: %n moedas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Abrir no Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 copiado</translation>
    </message>
</context>
</TS>
