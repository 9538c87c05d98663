<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Développé par Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>L’historique ne peut pas être affiché&#xa0;: sa fenêtre n’est pas installée.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Erreur lors du chargement du fichier des devises. Télécharger les taux actuels maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>les taux de référence de la Banque centrale européenne et l’API ouverte de taux de change (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Taux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Autoriser la connexion à Internet&#x202f;?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>La connexion à Internet a échoué.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Délai dépassé lors de la connexion à Internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Le téléchargement des taux actuels a échoué.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>L’enregistrement des taux actuels a échoué.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Les taux de change ont été mis à jour.</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>La version %1 est disponible. Voulez-vous ouvrir le site web pour la télécharger maintenant&#x202f;?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Téléchargement…
%1 octets reçus</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, montant non valide</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>L’historique des taux ne contient aucun taux pour %1, rien ne peut donc être tracé.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Absent de l’historique des taux&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, il y a %1 jours</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Montant dans la première devise</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Montant dans la deuxième devise</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Montant dans la troisième devise</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Première devise</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Deuxième devise</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Troisième devise</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Choisir les devises</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Préférence du panneau de saisie</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Mis à jour le 23 décembre 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Mettre à jour au&amp;tomatiquement</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Devise personnalisée</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Devise&#xa0;:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Taux&#xa0;:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Devises personnalisées</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Devise personnalisée 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Devise personnalisée 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Devise personnalisée 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Cours du %1</translation>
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
        <translation>Tarvelo – Historique</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Taux jusqu’au %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Graphique de l’historique des taux</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Les flèches gauche et droite déplacent le repère d’un jour&#x202f;; Début et Fin mènent au premier et au dernier jour</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Les taux du jour sous le pointeur</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>aucun taux en %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1&#xa0;: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Saisissez un code, un nom ou un pays</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: aucune devise</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: 1 devise</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %n devise</numerusform>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %n devises</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Ouvrir dans Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 copié</translation>
    </message>
</context>
</TS>
