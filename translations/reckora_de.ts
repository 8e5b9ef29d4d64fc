<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>App::AccessibleNames</name>
    <message>
        <location filename="../app/AccessibleNames.cpp" line="+22"/>
        <source>Target: %1</source>
        <translation>Zielzahl: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number %1: %2</source>
        <translation>Zahl %1: %2</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Rolling: press it to stop it</source>
        <translation>Läuft: zum Anhalten drücken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The number to reach</source>
        <translation>Die zu erreichende Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A drawn number</source>
        <translation>Eine gezogene Zahl</translation>
    </message>
</context>
<context>
    <name>App::ArchiveDialog</name>
    <message>
        <location filename="../app/ArchiveDialog.cpp" line="+34"/>
        <source>not played yet</source>
        <translation>noch nicht gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>played, %1 of 10 points</source>
        <translation>gespielt, %1 von 10 Punkten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Your answer did not count; the computer was %2 away.</source>
        <translation>%1. Deine Antwort zählte nicht; der Computer lag %2 daneben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. You were %2 away, the computer %3 away.</source>
        <translation>%1. Du lagst %2 daneben, der Computer %3.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Puzzle archive</source>
        <translation>Rätselarchiv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Days of the archive</source>
        <translation>Tage des Archivs</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Show the &amp;solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>&amp;Play this day</source>
        <translation>&amp;Diesen Tag spielen</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>The archive begins on %1.</source>
        <translation>Das Archiv beginnt am %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Replay (not counted)</source>
        <translation>&amp;Wiederholen (zählt nicht)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solution of %1</source>
        <translation>Lösung vom %1</translation>
    </message>
</context>
<context>
    <name>App::CReckoraDlg</name>
    <message>
        <location filename="../app/CReckoraDlg.cpp" line="+55"/>
        <source>Reckora</source>
        <translation>Reckora</translation>
    </message>
</context>
<context>
    <name>App::CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+61"/>
        <source>Start with a day&apos;s puzzle: today&apos;s, or that of the date given after it, YYYY-MM-DD, from the archive.</source>
        <translation>Mit einem Tagesrätsel beginnen: dem heutigen oder dem des danach angegebenen Datums, JJJJ-MM-TT, aus dem Archiv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start with your own numbers: six, each from 1 to 100, separated by commas.</source>
        <translation>Mit eigenen Zahlen beginnen: sechs, jede von 1 bis 100, durch Kommas getrennt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The target of your own numbers, from 100 to 999.</source>
        <translation>Die Zielzahl der eigenen Zahlen, von 100 bis 999.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play your own numbers as practice: no clock and no computer, with hints.</source>
        <translation>Die eigenen Zahlen als Übung spielen: ohne Uhr und ohne Computer, mit Tipps.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>With --daily: the date of the puzzle.</source>
        <translation>Mit --daily: das Datum des Rätsels.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--daily: &apos;%1&apos; is not a date YYYY-MM-DD.</source>
        <translation>--daily: „%1“ ist kein Datum JJJJ-MM-TT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--daily: the archive has the puzzles from %1 to today, %2, not %3.</source>
        <translation>--daily: Das Archiv hat die Rätsel vom %1 bis heute, %2, nicht %3.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>--daily and --numbers cannot be used together.</source>
        <translation>--daily und --numbers können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--numbers needs --target.</source>
        <translation>--numbers braucht --target.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--target needs --numbers.</source>
        <translation>--target braucht --numbers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--practice needs --numbers.</source>
        <translation>--practice braucht --numbers.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Six numbers are needed, not %1.</source>
        <translation>Es werden sechs Zahlen gebraucht, nicht %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number %1 is not a whole number.</source>
        <translation>Zahl %1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number %1 must be from %2 to %3.</source>
        <translation>Zahl %1 muss zwischen %2 und %3 liegen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The target is not a whole number.</source>
        <translation>Die Zielzahl ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The target must be from %1 to %2.</source>
        <translation>Die Zielzahl muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A numbers puzzle: reach the target with the six drawn numbers before the computer does.</source>
        <translation>Ein Zahlenrätsel: Erreiche die Zielzahl mit den sechs gezogenen Zahlen vor dem Computer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>No display to open the window on: DISPLAY is not set (-platform offscreen runs without one).</source>
        <translation>Keine Anzeige, auf der sich das Fenster öffnen könnte: DISPLAY ist nicht gesetzt (-platform offscreen läuft ohne).</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>App::CoreTexts</name>
    <message>
        <location filename="../app/CoreTexts.cpp" line="+21"/>
        <source>Input: Correct!</source>
        <translation>Eingabe: Korrekt!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input: Division by zero or divisiond does not yield integer!</source>
        <translation>Eingabe: Division durch null oder Division ergibt keine ganze Zahl!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU status: Solving!</source>
        <translation>CPU-Status: Rechnet!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>CPU status: Ready!</source>
        <translation>CPU-Status: Suche beendet!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Waiting for the computer… %1 s</source>
        <translation>Warte auf den Computer… %1 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Equally near: the statistics count a draw. A tie names the CPU when the numbers were drawn for you.</source>
        <translation>Gleich nah: Die Statistik zählt ein Unentschieden. Bei Gleichstand ist die CPU Gewinner, wenn die Zahlen für dich gezogen wurden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Equally near: the statistics count a draw. A tie names YOU when you stopped the numbers.</source>
        <translation>Gleich nah: Die Statistik zählt ein Unentschieden. Bei Gleichstand bist DU Gewinner, wenn du die Zahlen angehalten hast.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter needs an expression or a value; click Done to give up</source>
        <translation>Enter braucht einen Ausdruck oder Wert; Fertig klicken gibt auf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Watching the computer&apos;s solutions: this game will not count</source>
        <translation>Du siehst die Lösungen des Computers: Dieses Spiel zählt nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The computer&apos;s solutions were shown during the countdown: this game does not count.</source>
        <translation>Die Lösungen des Computers waren während des Countdowns zu sehen: Dieses Spiel zählt nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Practice: the computer is not playing</source>
        <translation>Übung: Der Computer spielt nicht mit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mismatch!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Why &quot;Error!&quot;: %1</source>
        <translation>Warum „Fehler!“: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>YOU</source>
        <translation>DU</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Input: Syntax error at (%1)!</source>
        <translation>Eingabe: Syntaxfehler bei (%1)!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Input: Illegal number used (%1)!</source>
        <translation>Eingabe: Unzulässige Zahl verwendet (%1)!</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>CPU status: %n generation(s)</source>
        <translation>
            <numerusform>CPU-Status: %n Generation</numerusform>
            <numerusform>CPU-Status: %n Generationen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>---- Generation %1 ----</source>
        <translation>---- Generation %1 ----</translation>
    </message>
</context>
<context>
    <name>App::DailyView</name>
    <message>
        <location filename="../app/DailyView.cpp" line="+21"/>
        <location line="+31"/>
        <source>This game is the day&apos;s puzzle</source>
        <translation>Dieses Spiel ist das Rätsel des Tages</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Daily puzzle %1</source>
        <translation>Tagesrätsel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Daily puzzle %1 (archive)</source>
        <translation>Tagesrätsel %1 (Archiv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your numbers</source>
        <translation>Eigene Zahlen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This game is played on your own numbers</source>
        <translation>Dieses Spiel wird mit deinen eigenen Zahlen gespielt</translation>
    </message>
</context>
<context>
    <name>App::GameResultsDialog</name>
    <message>
        <location filename="../app/GameResultsDialog.cpp" line="+96"/>
        <source>Do you want to play another game?</source>
        <translation>Möchtest du noch ein Spiel spielen?</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+39"/>
        <source>Evaluated expression</source>
        <translation>Ausgewerteter Ausdruck</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>Target</source>
        <translation>Zielzahl</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>Reported</source>
        <translation>Angegeben</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>CPU&apos;s result</source>
        <translation>Ergebnis der CPU</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+45"/>
        <source>CPU&apos;s expression</source>
        <translation>Ausdruck der CPU</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>You missed by</source>
        <translation>Du lagst daneben um</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>CPU missed by</source>
        <translation>CPU lag daneben um</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+43"/>
        <source>Winner is</source>
        <translation>Gewinner ist</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+43"/>
        <source>Your expression</source>
        <translation>Dein Ausdruck</translation>
    </message>
    <message>
        <location line="-41"/>
        <source>Best possible answer</source>
        <translation>Bestmögliche Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best possible value</source>
        <translation>Bestmöglicher Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your points</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU&apos;s points</source>
        <translation>Punkte der CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drawn numbers</source>
        <translation>Gezogene Zahlen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best possible</source>
        <translation>Bestmöglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best result</source>
        <translation>Bestes Ergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Game Results</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Show the &amp;solution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Works the best possible answer out step by step</source>
        <translation>Rechnet die bestmögliche Antwort Schritt für Schritt vor</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Starts the next game</source>
        <translation>Startet das nächste Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Closes Reckora</source>
        <translation>Beendet Reckora</translation>
    </message>
    <message>
        <location filename="../app/DailyResultRows.cpp" line="+50"/>
        <source>Daily puzzle %1 — solutions watched, not counted</source>
        <translation>Tagesrätsel %1 — Lösungen angesehen, nicht gezählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daily puzzle %1 — counted</source>
        <translation>Tagesrätsel %1 — gezählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily puzzle %1 — already played today, not counted</source>
        <translation>Tagesrätsel %1 — heute schon gespielt, nicht gezählt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Days played: %1 · Streak: %2 (best %3) · Points: %4</source>
        <translation>Gespielte Tage: %1 · Serie: %2 (beste %3) · Punkte: %4</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Daily puzzle %1 (archive) — counted in the archive</source>
        <translation>Tagesrätsel %1 (Archiv) — im Archiv gezählt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Daily puzzle %1 (archive) — played before, not counted</source>
        <translation>Tagesrätsel %1 (Archiv) — schon gespielt, nicht gezählt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Days played from the archive: %1 · Points: %2</source>
        <translation>Aus dem Archiv gespielte Tage: %1 · Punkte: %2</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Copy result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Puts a line for sharing on the clipboard, without the numbers or the expressions</source>
        <translation>Legt eine Zeile zum Teilen in die Zwischenablage, ohne die Zahlen und die Ausdrücke</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>App::MainDialogLayout</name>
    <message>
        <location filename="../app/MainDialogLayout.cpp" line="+82"/>
        <source>Expression</source>
        <translation>Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An expression over the six numbers with + - * / and parentheses, each number used at most once</source>
        <translation>Ein Ausdruck über die sechs Zahlen mit + - * / und Klammern, jede Zahl höchstens einmal verwendet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reported value</source>
        <translation>Angegebener Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The value you believe your expression has</source>
        <translation>Der Wert, den dein Ausdruck deiner Meinung nach hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ends your turn; the game ends when the computer has finished too</source>
        <translation>Beendet deinen Zug; das Spiel endet, wenn auch der Computer fertig ist</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Chromosome</source>
        <translation>Chromosom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CPU&apos;s solutions</source>
        <translation>Lösungen der CPU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snapshots of the computer player&apos;s population, newest first</source>
        <translation>Momentaufnahmen der Population des Computerspielers, neueste zuerst</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seconds left in this game</source>
        <translation>Verbleibende Sekunden in diesem Spiel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the expression is well formed</source>
        <translation>Ob der Ausdruck wohlgeformt ist</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CPU Status:</source>
        <translation>CPU-Status:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the computer player is doing</source>
        <translation>Was der Computerspieler gerade tut</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Show CPU&apos;s solutions</source>
        <translation>CPU-Lösungen &amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows or hides the list of the computer player&apos;s solutions</source>
        <translation>Zeigt oder verbirgt die Liste der Lösungen des Computerspielers</translation>
    </message>
</context>
<context>
    <name>App::MainMenu</name>
    <message>
        <location filename="../app/MainMenu.cpp" line="+25"/>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Standard</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Daily puzzle</source>
        <translation>&amp;Tagesrätsel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Puzzle &amp;archive...</source>
        <translation>Rätsel&amp;archiv...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own &amp;numbers...</source>
        <translation>&amp;Eigene Zahlen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pra&amp;ctice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer &amp;strength</source>
        <translation>&amp;Stärke des Computers</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;How to play</source>
        <translation>&amp;Spielregeln</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About Reckora</source>
        <translation>Ü&amp;ber Reckora</translation>
    </message>
</context>
<context>
    <name>App::MatchView</name>
    <message>
        <location filename="../app/MatchView.cpp" line="+37"/>
        <source>This game&apos;s statistics</source>
        <translation>Die Statistik dieses Spiels</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reset statistics</source>
        <translation>Die zurückgesetzte Statistik</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The computer&apos;s strength</source>
        <translation>Die Stärke des Computers</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 · You %2 · CPU %3</source>
        <translation>%1 · Du %2 · CPU %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Match score at %1: You %2, CPU %3</source>
        <translation>Spielstand bei %1: Du %2, CPU %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 could not be saved</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not write %1. The figures are kept while Reckora runs.</source>
        <translation>%1 konnte nicht geschrieben werden. Die Zahlen bleiben erhalten, solange Reckora läuft.</translation>
    </message>
</context>
<context>
    <name>App::NextGameView</name>
    <message>
        <location filename="../app/NextGameView.cpp" line="+21"/>
        <source>Practice begins after the puzzle you picked</source>
        <translation>Die Übung beginnt nach dem gewählten Rätsel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 after the puzzle you picked</source>
        <translation>%1 nach dem gewählten Rätsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s puzzle again after the puzzle you picked, not counted</source>
        <translation>Das heutige Rätsel noch einmal nach dem gewählten Rätsel, zählt nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The game after the puzzle you picked is an ordinary one</source>
        <translation>Das Spiel nach dem gewählten Rätsel ist ein gewöhnliches</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 from the next game</source>
        <translation>%1 ab dem nächsten Spiel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Practice begins after this game</source>
        <translation>Die Übung beginnt nach diesem Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice begins after this game; then %1</source>
        <translation>Die Übung beginnt nach diesem Spiel; danach %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Practice begins after this game; then today&apos;s puzzle again, not counted</source>
        <translation>Die Übung beginnt nach diesem Spiel; danach das Tagesrätsel noch einmal, zählt nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <location line="+4"/>
        <source>Next game: %1</source>
        <translation>Nächstes Spiel: %1</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+11"/>
        <source>Next game: today&apos;s puzzle, not counted</source>
        <translation>Nächstes Spiel: Tagesrätsel, zählt nicht</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The game after practice is an ordinary one</source>
        <translation>Das Spiel nach der Übung ist ein gewöhnliches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 after practice</source>
        <translation>%1 nach der Übung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s puzzle again after practice, not counted</source>
        <translation>Nach der Übung das Tagesrätsel noch einmal, zählt nicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next game is an ordinary one</source>
        <translation>Das nächste Spiel ist ein gewöhnliches</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next game: your numbers, as practice</source>
        <translation>Nächstes Spiel: eigene Zahlen, als Übung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next game: your numbers</source>
        <translation>Nächstes Spiel: eigene Zahlen</translation>
    </message>
</context>
<context>
    <name>App::OwnNumbersDialog</name>
    <message>
        <location filename="../app/OwnNumbersDialog.cpp" line="+32"/>
        <source>P&amp;ractice: no clock, with hints</source>
        <translation>Ü&amp;bung: ohne Uhr, mit Tipps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ti&amp;med against the computer</source>
        <translation>Auf Zeit gegen den &amp;Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your own numbers</source>
        <translation>Eigene Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Six numbers, each from %1 to %2, and a target from %3 to %4.</source>
        <translation>Sechs Zahlen, jede von %1 bis %2, und eine Zielzahl von %3 bis %4.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Target</source>
        <translation>&amp;Zielzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number &amp;%1</source>
        <translation>Zahl &amp;%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target</source>
        <translation>Zielzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Play them</source>
        <translation>Spielweise</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>App::PauseView</name>
    <message>
        <location filename="../app/PauseView.cpp" line="+24"/>
        <location line="+2"/>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>App::PointsPlot</name>
    <message>
        <location filename="../app/PointsPlot.cpp" line="+73"/>
        <source>No games yet at this strength</source>
        <translation>Noch keine Spiele bei dieser Stärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Points per game</source>
        <translation>Punkte pro Spiel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Your points</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU&apos;s points</source>
        <translation>Punkte der CPU</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your average of %1 games</source>
        <translation>Dein %1er-Schnitt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CPU&apos;s average of %1 games</source>
        <translation>%1er-Schnitt der CPU</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Recent games, oldest first</source>
        <translation>Letzte Spiele, ältestes zuerst</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%n game(s) shown; average of the last %1: you %2, the CPU %3 points</source>
        <translation>
            <numerusform>%n Spiel gezeigt; Schnitt der letzten %1: du %2, die CPU %3 Punkte</numerusform>
            <numerusform>%n Spiele gezeigt; Schnitt der letzten %1: du %2, die CPU %3 Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>App::PracticeResultsDialog</name>
    <message>
        <location filename="../app/PracticeResultsDialog.cpp" line="+24"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Practice Result</source>
        <translation>Übungsergebnis</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>Your expression</source>
        <translation>Dein Ausdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Best possible answer</source>
        <translation>Bestmögliche Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Step by step</source>
        <translation>Schritt für Schritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to practise another draw?</source>
        <translation>Möchtest du mit neuen Zahlen weiterüben?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Another draw</source>
        <translation>&amp;Neue Zahlen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Leave practice</source>
        <translation>Übung &amp;beenden</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Draws new numbers to practise on</source>
        <translation>Zieht neue Zahlen zum Üben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Goes back to games against the computer</source>
        <translation>Zurück zu Spielen gegen den Computer</translation>
    </message>
</context>
<context>
    <name>App::PracticeTexts</name>
    <message>
        <location filename="../app/PracticeTexts.cpp" line="+26"/>
        <source>%1 on its own is the best possible answer</source>
        <translation>%1 allein ist die bestmögliche Antwort</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hint (H) shows the next step of a best possible answer, Reveal all of it.</source>
        <translation>Hinweis (H) zeigt den nächsten Schritt einer bestmöglichen Antwort, Auflösen die ganze.</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>The best possible reaches the target</source>
        <translation>Die bestmögliche Antwort erreicht das Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The best possible is %1 away</source>
        <translation>Die bestmögliche Antwort liegt %1 daneben</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Steps of a best possible answer</source>
        <translation>Schritte einer bestmöglichen Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exact — %1 reaches %2</source>
        <translation>Genau — %1 ergibt %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>As near as possible — %1 is %2 away</source>
        <translation>So nah wie möglich — %1 liegt %2 daneben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 away — %2 gives %3</source>
        <translation>%1 daneben — %2 ergibt %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your expression has an error — %1</source>
        <translation>Dein Ausdruck hat einen Fehler — %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your expression has an error</source>
        <translation>Dein Ausdruck hat einen Fehler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your expression gives %1, not the reported %2</source>
        <translation>Dein Ausdruck ergibt %1, nicht die genannten %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No answer comes nearer</source>
        <translation>Keine Antwort kommt näher</translation>
    </message>
</context>
<context>
    <name>App::PracticeView</name>
    <message>
        <location filename="../app/PracticeView.cpp" line="+47"/>
        <location line="+2"/>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Shows the next step of a best possible answer (H)</source>
        <translation>Zeigt den nächsten Schritt einer bestmöglichen Antwort (H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reveal</source>
        <translation>&amp;Auflösen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reveal</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the whole of a best possible answer, step by step</source>
        <translation>Zeigt eine bestmögliche Antwort ganz, Schritt für Schritt</translation>
    </message>
</context>
<context>
    <name>App::SearchPlot</name>
    <message>
        <location filename="../app/SearchPlot.cpp" line="+70"/>
        <source>Fitness of the search</source>
        <translation>Fitness der Suche</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mean</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+33"/>
        <location line="+23"/>
        <source>Generations</source>
        <translation>Generationen</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <source>No search yet</source>
        <translation>Noch keine Suche</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Generations (thousands)</source>
        <translation>Generationen (Tausend)</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>After %n generation(s): best fitness %1, mean %2</source>
        <translation>
            <numerusform>Nach %n Generation: beste Fitness %1, Durchschnitt %2</numerusform>
            <numerusform>Nach %n Generationen: beste Fitness %1, Durchschnitt %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>App::SolutionDialog</name>
    <message>
        <location filename="../app/SolutionDialog.cpp" line="+17"/>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Numbers: %1 · Target: %2</source>
        <translation>Zahlen: %1 · Zielzahl: %2</translation>
    </message>
</context>
<context>
    <name>App::SolutionStepsView</name>
    <message>
        <location filename="../app/SolutionStepsView.cpp" line="+35"/>
        <source>Steps of the solution</source>
        <translation>Schritte der Lösung</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>App::StatisticsWindow</name>
    <message>
        <location filename="../app/StatisticsWindow.cpp" line="+35"/>
        <location line="+1"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your games against the computer, by its &amp;strength:</source>
        <translation>Deine Spiele gegen den Computer, nach seiner &amp;Stärke:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Statistics by strength</source>
        <translation>Statistik nach Stärke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exact</source>
        <translation>Genau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Drawn</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Average distance</source>
        <translation>Mittlere Abweichung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Answered</source>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Both answers as near to the target</source>
        <translation>Beide Antworten gleich nah am Ziel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Games with a valid answer, over which the average distance is taken</source>
        <translation>Spiele mit gültiger Antwort, über die die mittlere Abweichung gebildet wird</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Points per game at:</source>
        <translation>&amp;Punkte pro Spiel bei:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Strength whose points per game are plotted</source>
        <translation>Stärke, deren Punkte pro Spiel gezeigt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+79"/>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <location line="-77"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close statistics</source>
        <translation>Statistik schließen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Reset the statistics of every strength level to zero? This cannot be undone.</source>
        <translation>Die Statistik aller Stärkestufen auf null zurücksetzen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>App::TimeDisplay</name>
    <message>
        <location filename="../app/TimeDisplay.cpp" line="+26"/>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+20"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second left</source>
        <translation>noch 1 Sekunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 seconds left</source>
        <translation>noch %1 Sekunden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No time limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
</context>
<context>
    <name>App::UsedNumberMark</name>
    <message>
        <location filename="../app/UsedNumberMark.cpp" line="+94"/>
        <source>%1, used</source>
        <extracomment>A number button&apos;s name for a screen reader when the typed expression uses its number; %1 is its plain name, &quot;Number 3: 75&quot;.</extracomment>
        <translation>%1, verwendet</translation>
    </message>
</context>
<context>
    <name>App::WindowChrome</name>
    <message>
        <location filename="../app/WindowChrome.cpp" line="+91"/>
        <location line="+16"/>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>What the game waits for</source>
        <translation>Worauf das Spiel wartet</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>How to play</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;Six numbers and a target from 101 to 999 are drawn: in every other game you stop the rolling numbers yourself.&lt;/p&gt;&lt;p&gt;You have 60 seconds. Type an expression with &lt;b&gt;+ - * /&lt;/b&gt; and parentheses that uses each drawn number at most once and comes as close to the target as you can; every step must give a whole number. Type the value you believe it has after the &lt;b&gt;=&lt;/b&gt;, then press &lt;b&gt;Done&lt;/b&gt; (or Enter).&lt;/p&gt;&lt;p&gt;The computer searches at the same time. The nearer answer wins; a wrong value or an invalid expression loses. A tie goes to the computer when the numbers were drawn for you, and to you when you stopped them.&lt;/p&gt;&lt;p&gt;Points: 10 for the target, 7 for 1 to 5 away, 5 for 6 to 10 away. Only the nearer answer scores; both do when equally near.&lt;/p&gt;&lt;p&gt;&lt;b&gt;P&lt;/b&gt; pauses the game during the countdown, and goes on with the time that was left; so does this window while it is open.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sechs Zahlen und eine Zielzahl von 101 bis 999 werden gezogen: in jedem zweiten Spiel hältst du die rollenden Zahlen selbst an.&lt;/p&gt;&lt;p&gt;Du hast 60 Sekunden. Tippe einen Ausdruck mit &lt;b&gt;+ - * /&lt;/b&gt; und Klammern, der jede gezogene Zahl höchstens einmal verwendet und der Zielzahl so nahe kommt wie möglich; jeder Schritt muss eine ganze Zahl ergeben. Tippe hinter dem &lt;b&gt;=&lt;/b&gt; den Wert, den er deiner Meinung nach hat, und drücke dann &lt;b&gt;Fertig&lt;/b&gt; (oder Enter).&lt;/p&gt;&lt;p&gt;Der Computer sucht zur selben Zeit. Die nähere Antwort gewinnt; ein falscher Wert oder ein ungültiger Ausdruck verliert. Bei Gleichstand gewinnt der Computer, wenn die Zahlen für dich gezogen wurden, und du, wenn du sie selbst angehalten hast.&lt;/p&gt;&lt;p&gt;Punkte: 10 für die Zielzahl, 7 für 1 bis 5 daneben, 5 für 6 bis 10 daneben. Nur die nähere Antwort punktet; bei gleichem Abstand beide.&lt;/p&gt;&lt;p&gt;&lt;b&gt;P&lt;/b&gt; hält das Spiel während des Countdowns an und macht mit der verbliebenen Zeit weiter; ebenso dieses Fenster, solange es offen ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&lt;p&gt;&lt;b&gt;Rolling numbers&lt;/b&gt;: when the numbers roll, stop each with a click, &lt;b&gt;Enter&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt;, one after the other, the target last.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Rollende Zahlen&lt;/b&gt;: Wenn die Zahlen rollen, hältst du jede mit einem Klick, mit &lt;b&gt;Enter&lt;/b&gt; oder der &lt;b&gt;Leertaste&lt;/b&gt; an, eine nach der anderen, die Zielzahl zuletzt.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;p&gt;&lt;b&gt;Game → Daily puzzle&lt;/b&gt; (Ctrl+D) makes the next game the day&apos;s puzzle: the same numbers for everyone on the same date. The day&apos;s first attempt counts in a record of its own, and &lt;b&gt;Copy result&lt;/b&gt; shares it without giving the numbers away.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Game → Practice&lt;/b&gt; plays draws without the clock and without the computer, and records nothing. &lt;b&gt;H&lt;/b&gt; shows the next step of a best possible answer, &lt;b&gt;Reveal&lt;/b&gt; all of it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Spiel → Tagesrätsel&lt;/b&gt; (Strg+D) macht das nächste Spiel zum Rätsel des Tages: dieselben Zahlen für alle am selben Datum. Der erste Versuch des Tages zählt in einer eigenen Wertung, und &lt;b&gt;Ergebnis kopieren&lt;/b&gt; teilt ihn, ohne die Zahlen zu verraten.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Spiel → Üben&lt;/b&gt; spielt Ziehungen ohne Uhr und ohne den Computer und zeichnet nichts auf. &lt;b&gt;H&lt;/b&gt; zeigt den nächsten Schritt einer bestmöglichen Antwort, &lt;b&gt;Auflösen&lt;/b&gt; die ganze.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;&lt;b&gt;Game → Puzzle archive…&lt;/b&gt; offers every day&apos;s puzzle since 1 January 2026: choose a day to play it next. A day&apos;s first play from the archive counts in the archive&apos;s own tally, never in the daily streak; a day already played shows its result and its solution, and can be replayed without counting.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Game → Your own numbers…&lt;/b&gt; plays six numbers of your choice (1 to 100) and a target (100 to 999), as practice or timed against the computer; such a game counts nowhere. After every game &lt;b&gt;Show the solution&lt;/b&gt; works the best possible answer out step by step, and while you type, the numbers your expression uses are struck through on their buttons.&lt;/p&gt;&lt;p&gt;From the command line, &lt;b&gt;reckora --daily&lt;/b&gt; [YYYY-MM-DD] starts with a day&apos;s puzzle, and &lt;b&gt;reckora --numbers 25,50,75,100,3,6 --target 952&lt;/b&gt; [--practice] with your own numbers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Spiel → Rätselarchiv…&lt;/b&gt; bietet das Rätsel jedes Tages seit dem 1. Januar 2026: Wähle einen Tag, um ihn als Nächstes zu spielen. Das erste Spiel eines Tages aus dem Archiv zählt in der eigenen Wertung des Archivs, nie in der Serie des Tagesrätsels; ein schon gespielter Tag zeigt sein Ergebnis und seine Lösung und kann ohne Wertung noch einmal gespielt werden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Spiel → Eigene Zahlen…&lt;/b&gt; spielt sechs Zahlen deiner Wahl (1 bis 100) und ein Ziel (100 bis 999), als Übung oder auf Zeit gegen den Computer; ein solches Spiel zählt nirgends. Nach jedem Spiel rechnet &lt;b&gt;Lösung zeigen&lt;/b&gt; die bestmögliche Antwort Schritt für Schritt vor, und während du tippst, sind die Zahlen, die dein Ausdruck verwendet, auf ihren Knöpfen durchgestrichen.&lt;/p&gt;&lt;p&gt;Von der Befehlszeile startet &lt;b&gt;reckora --daily&lt;/b&gt; [JJJJ-MM-TT] mit dem Rätsel eines Tages und &lt;b&gt;reckora --numbers 25,50,75,100,3,6 --target 952&lt;/b&gt; [--practice] mit deinen eigenen Zahlen.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;p&gt;&lt;b&gt;Game → Statistics&lt;/b&gt; counts your games at each strength. Your &lt;b&gt;streak&lt;/b&gt; is the games you won in a row: a draw keeps it, a loss ends it. The daily puzzle&apos;s streak is the days in a row whose first attempt you finished.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Spiel → Statistik&lt;/b&gt; zählt deine Spiele bei jeder Stärke. Deine &lt;b&gt;Serie&lt;/b&gt; sind die Spiele, die du nacheinander gewonnen hast: Ein Unentschieden lässt sie stehen, eine Niederlage beendet sie. Die Serie des Tagesrätsels sind die Tage nacheinander, an denen du den ersten Versuch beendet hast.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>About Reckora</source>
        <translation>Über Reckora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;p&gt;&lt;b&gt;Reckora %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A numbers puzzle against a computer player that searches with a genetic algorithm over expression trees.&lt;/p&gt;&lt;p&gt;Copyright 2026 The Reckora developers.&lt;br&gt;Free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later), without any warranty.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Reckora %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Zahlenrätsel gegen einen Computerspieler, der mit einem genetischen Algorithmus über Ausdrucksbäume sucht.&lt;/p&gt;&lt;p&gt;Copyright 2026 The Reckora developers.&lt;br&gt;Freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later), ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;</translation>
    </message>
</context>
</TS>
