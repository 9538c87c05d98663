<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Desarrollado por Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>No se puede mostrar el historial: su ventana no está instalada.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Error al cargar el archivo de divisas. ¿Descargar ahora las cotizaciones actuales?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>los tipos de cambio de referencia del euro del Banco Central Europeo y la API abierta de divisas (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Cotizaciones: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>¿Permitir la conexión a Internet?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>No se pudo conectar a Internet.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Se agotó el tiempo de espera al conectar a Internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>No se pudieron descargar las cotizaciones.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>No se pudieron guardar las cotizaciones.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>¡Cotizaciones actualizadas correctamente!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>La versión %1 ya está disponible. ¿Desea visitar el sitio web para descargarla ahora?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Descargando…
%1 bytes recibidos</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, importe no válido</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>El historial de cotizaciones no tiene cotizaciones de %1, así que no se puede dibujar nada.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>No está en el historial de cotizaciones: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Datos del %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, hace %1 días</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Importe en la primera divisa</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Importe en la segunda divisa</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Importe en la tercera divisa</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Primera divisa</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Segunda divisa</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Tercera divisa</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Seleccionar divisas</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Preferencia del panel de entrada</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Actualizado el 23 de diciembre de 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Actualizar au&amp;tomáticamente</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Divisa personalizada</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Divisa:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Divisa</translation>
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
        <translation>Cotización:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Divisas personalizadas</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Divisa personalizada 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Divisa personalizada 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Divisa personalizada 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Tipos de cambio del %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 en %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – Historial</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Cotizaciones hasta el %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Gráfico del historial de cotizaciones</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Las flechas izquierda y derecha mueven el indicador un día; Inicio y Fin, al primer y al último día</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Las cotizaciones del día bajo el puntero</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>sin cotización en %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Escriba un código, un nombre o un país</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>«%1»: ninguna divisa</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>«%1»: 1 divisa</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>«%1»: %n divisa</numerusform>
            <numerusform>«%1»: %n divisas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Abrir en Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>Copiado: %1 %2</translation>
    </message>
</context>
</TS>
