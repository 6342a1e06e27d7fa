/*
 * Holds the program's own texts in a compile-time table, kRows, with one row per AppText giving
 * its English, Russian, German and Japanese wording, and serves them by translation-table column.
 * The first appText overload indexes the table directly by the enum's value, so the rows must
 * follow the enum's order; a static_assert checks that at compile time. The second overload takes
 * the looked-up pattern and replaces %1 to %9 with the caller's values, so each translation can
 * put the values in its own order. The texts are string literals, copied into a new std::string on
 * each call.
 */
#include "i18n/AppTexts.h"

#include <array>

namespace varmex {

namespace {

// One text in four languages. Lookup goes by position, so id is never read at run time; it lets
// complete() check that each row sits at its enumerator's index. The pointers refer to string
// literals, which last for the whole program, so the table owns nothing.
struct Row {
  // Must equal this row's position in kRows.
  AppText id;
  // Served for column 0 and for every column appText maps to no other field.
  const char* en;
  // Column 1.
  const char* ru;
  // Column 2.
  const char* de;
  // Column 6; columns 3 to 5 fall back to English.
  const char* ja;
};

// clang-format off
constexpr Row kRows[] = {
    {AppText::MemoryTab, "Memory", "Память", "Speicher", "メモリ"},
    {AppText::SimulatedHeater, "Simulated heater: ", "Имитация нагревателя: ", "Simulierte Heizung: ",
     "シミュレーションのヒーター: "},
    {AppText::SearchProgress, "Searching: %1 baud, request %2 of %3", "Поиск: %1 бод, запрос %2 из %3",
     "Suche: %1 Baud, Anfrage %2 von %3", "検索中: %1 ボー、要求 %2/%3"},
    {AppText::StopSearch, "Stop search", "Остановить поиск", "Suche beenden", "検索を停止"},
    {AppText::SearchStopped, "Product search stopped", "Поиск изделия остановлен", "Produktsuche beendet",
     "製品の検索を停止しました"},
    {AppText::SearchNoProfile, "Version %1: no profile matches it (Esc stops the search)",
     "Версия %1: подходящего профиля нет (Esc останавливает поиск)",
     "Version %1: kein passendes Profil (Esc beendet die Suche)",
     "バージョン %1: 該当するプロファイルがありません (Esc で検索を停止)"},
    {AppText::SettingUnitValue, "In the unit: %1", "В блоке: %1", "Im Gerät: %1", "装置の値: %1"},
    {AppText::SettingRangeHint, "Enter a whole number from %1 to %2", "Введите целое число от %1 до %2",
     "Geben Sie eine ganze Zahl von %1 bis %2 ein", "%1 から %2 までの整数を入力してください"},
    {AppText::SettingNotSent, "%1 must be a whole number from %2 to %3. Nothing was sent.",
     "%1: нужно целое число от %2 до %3. Ничего не отправлено.",
     "%1 muss eine ganze Zahl von %2 bis %3 sein. Es wurde nichts gesendet.",
     "%1 は %2 から %3 までの整数で入力してください。何も送信されていません。"},
    {AppText::SettingNoValue, "No value: the formula %1 failed (%2)", "Нет значения: формула %1 не вычислена (%2)",
     "Kein Wert: Die Formel %1 ist fehlgeschlagen (%2)", "値がありません: 式 %1 を計算できません (%2)"},
    {AppText::SettingNoByte, "The unit's answer holds no byte for this setting",
     "В ответе блока нет байта для этой настройки", "Die Antwort des Geräts enthält kein Byte für diese Einstellung",
     "装置の応答にこの設定のバイトがありません"},
    {AppText::FaultRecordNoAnswer,
     "The unit did not answer the request for fault record %1; the report shows the records read before it.",
     "Блок не ответил на запрос записи неисправности %1; отчёт показывает записи, прочитанные до неё.",
     "Das Steuergerät hat die Anfrage nach Störungseintrag %1 nicht beantwortet; der Bericht zeigt die zuvor "
     "gelesenen Einträge.",
     "ユニットが故障記録%1の要求に応答しませんでした。レポートにはそれまでに読み込んだ記録が表示されます。"},
    {AppText::EntryNoAnswer,
     "The unit did not answer the read of black-box address %1; the fault log ends there.",
     "Блок не ответил на чтение адреса %1 черного ящика; журнал неисправностей заканчивается на нём.",
     "Das Steuergerät hat das Lesen der Blackbox-Adresse %1 nicht beantwortet; das Störungsprotokoll endet dort.",
     "ユニットがブラックボックスのアドレス%1の読み込みに応答しませんでした。故障ログはそこで終わります。"},
    {AppText::VariableNoAnswer,
     "The unit did not answer the read of %1; the report shows \"---\" for it.",
     "Блок не ответил на чтение %1; в отчёте вместо значения «---».",
     "Das Steuergerät hat das Lesen von %1 nicht beantwortet; der Bericht zeigt dafür \"---\".",
     "ユニットが%1の読み込みに応答しませんでした。レポートでは「---」と表示します。"},
    {AppText::ReportAlreadyReading, "A report is already being read; this request is dropped.",
     "Отчёт уже читается; этот запрос отброшен.",
     "Ein Bericht wird bereits gelesen; diese Anforderung wird verworfen.",
     "レポートを読み込み中です。この要求は破棄されました。"},
    {AppText::ReadingStopped, "The black-box reading was stopped; the report holds what was read.",
     "Чтение черного ящика остановлено; отчёт содержит то, что успели прочитать.",
     "Das Lesen der Blackbox wurde angehalten; der Bericht enthält, was gelesen wurde.",
     "ブラックボックスの読み込みを停止しました。レポートには読み込んだ分が含まれます。"},
    {AppText::ReadingPortClosed,
     "The port %1 was closed; the black-box reading stopped there, and the report holds what was read.",
     "Порт %1 закрыт; чтение черного ящика прервано, отчёт содержит то, что успели прочитать.",
     "Der Anschluss %1 wurde geschlossen; das Lesen der Blackbox endete dort, der Bericht enthält, was gelesen "
     "wurde.",
     "ポート%1が閉じられたため、ブラックボックスの読み込みはそこで終わりました。レポートには読み込んだ分が含まれます。"},
    {AppText::ReadingPortLost,
     "The connection on %1 was lost; the black-box reading stopped there, and the report holds what was read.",
     "Связь через %1 потеряна; чтение черного ящика прервано, отчёт содержит то, что успели прочитать.",
     "Die Verbindung über %1 ist abgerissen; das Lesen der Blackbox endete dort, der Bericht enthält, was gelesen "
     "wurde.",
     "%1の接続が失われたため、ブラックボックスの読み込みはそこで終わりました。レポートには読み込んだ分が含まれます。"},
    {AppText::NoEndMark,
     "The fault log has no end mark: %1 entries in a row up to address %2 were no fault records; the reading "
     "stops there.",
     "В журнале неисправностей нет метки конца: %1 записей подряд до адреса %2 не были записями "
     "неисправностей; чтение на этом остановлено.",
     "Das Störungsprotokoll hat keine Endmarke: %1 Einträge in Folge bis Adresse %2 waren keine "
     "Störungseinträge; das Lesen endet dort.",
     "故障ログに終了マークがありません。アドレス%2までの連続%1件が故障記録ではないため、読み込みをそこで終了します。"},
    {AppText::FaultPagesFull, "The report holds at most %1 fault pages; the reading stops there.",
     "Отчёт вмещает не более %1 страниц неисправностей; чтение на этом остановлено.",
     "Der Bericht fasst höchstens %1 Störungsseiten; das Lesen endet dort.",
     "レポートの故障ページは最大%1ページです。読み込みをそこで終了します。"},
    {AppText::ReadingRecord, "fault record %1", "запись неисправности %1", "Störungseintrag %1", "故障記録 %1"},
    {AppText::ReadingAddress, "fault log, address %1", "журнал неисправностей, адрес %1",
     "Störungsprotokoll, Adresse %1", "故障ログ、アドレス %1"},
    {AppText::ReadingCounters, "counters and running times", "счётчики и время работы", "Zähler und Laufzeiten",
     "カウンターと運転時間"},
    {AppText::ReportStop, "Stop the reading (Esc)", "Остановить чтение (Esc)", "Lesen anhalten (Esc)",
     "読み込みを停止 (Esc)"},
    {AppText::ReportPageOf, "Page %1 of %2", "Страница %1 из %2", "Seite %1 von %2", "%1 / %2 ページ"},
    {AppText::ReportZoomIn, "Zoom in (Ctrl+wheel, Ctrl++)", "Увеличить (Ctrl+колесо, Ctrl++)",
     "Vergrößern (Strg+Mausrad, Strg++)", "拡大 (Ctrl+ホイール、Ctrl++)"},
    {AppText::ReportZoomOut, "Zoom out (Ctrl+wheel, Ctrl+-)", "Уменьшить (Ctrl+колесо, Ctrl+-)",
     "Verkleinern (Strg+Mausrad, Strg+-)", "縮小 (Ctrl+ホイール、Ctrl+-)"},
    {AppText::ReportFitWidth, "Fit to width (Ctrl+0)", "По ширине окна (Ctrl+0)", "An Breite anpassen (Strg+0)",
     "幅に合わせる (Ctrl+0)"},
    {AppText::ReportFieldService, "Service", "Сервис", "Werkstatt", "サービス"},
    {AppText::ReportFieldCustomer, "Customer", "Заказчик", "Kunde", "顧客"},
    {AppText::ReportFieldVehicle, "Vehicle", "Транспортное средство", "Fahrzeug", "車両"},
    {AppText::ReportFieldNotes, "Notes", "Примечания", "Notizen", "備考"},
    {AppText::ReportReplaceFiles, "%1 files already exist (%2 \u2026 %3). Replace them?",
     "Файлы уже существуют: %1 (%2 \u2026 %3). Заменить их?",
     "%1 Dateien sind bereits vorhanden (%2 \u2026 %3). Ersetzen?",
     "%1 個のファイルが既にあります (%2 \u2026 %3)。置き換えますか?"},
    {AppText::NoReportToPrint, "No report is open to print.", "Нет открытого отчёта для печати.",
     "Es ist kein Bericht zum Drucken geöffnet.", "印刷するレポートが開かれていません。"},
    {AppText::ReportPrint, "Print", "Печать", "Drucken", "印刷"},
    {AppText::ReportSaveJpeg, "Save as JPEG", "Сохранить как JPEG", "Als JPEG speichern", "JPEGで保存"},
    {AppText::ReportSavePdf, "Save as PDF", "Сохранить как PDF", "Als PDF speichern", "PDFで保存"},
    {AppText::ReportNotPrinted, "The report could not be printed on %1.", "Не удалось напечатать отчёт на %1.",
     "Der Bericht konnte nicht auf %1 gedruckt werden.", "%1でレポートを印刷できませんでした。"},
    {AppText::RecordingCannotRead, "the file cannot be read", "файл не удаётся прочитать",
     "die Datei kann nicht gelesen werden", "ファイルを読み込めません"},
    {AppText::RecordingTooLarge, "the file is too large for recorded data", "файл слишком велик для записи данных",
     "die Datei ist zu groß für aufgezeichnete Daten", "記録データとしては大きすぎるファイルです"},
    {AppText::RecordingNotText, "the file is not text, so it holds no recorded data",
     "файл не текстовый, в нём нет записанных данных", "die Datei ist kein Text und enthält keine aufgezeichneten Daten",
     "テキストファイルではないため、記録データではありません"},
    {AppText::RecordingTruncated, "the file is cut short (its line has no end)", "файл обрезан (у строки нет конца)",
     "die Datei ist abgeschnitten (ihre Zeile hat kein Ende)", "ファイルが途中で切れています（行の終わりがありません）"},
    {AppText::RecordingTooFewFields, "no recorded data (fewer than three fields)",
     "это не записанные данные (меньше трёх полей)", "keine aufgezeichneten Daten (weniger als drei Felder)",
     "記録データではありません（フィールドが3つ未満です）"},
    {AppText::RecordingCancelled, "loading was stopped", "загрузка остановлена", "das Laden wurde abgebrochen",
     "読み込みを中止しました"},
    {AppText::RecordingNotSaved, "The data has not been saved. ", "Данные не сохранены. ",
     "Die Daten wurden nicht gespeichert. ", "データは保存されていません。"},
    {AppText::RecordingNotLoaded, "The data has not been loaded. ", "Данные не загружены. ",
     "Die Daten wurden nicht geladen. ", "データは読み込まれていません。"},
    {AppText::RecordingSaving, "Saving the data…", "Сохранение данных…", "Daten werden gespeichert…",
     "データを保存しています…"},
    {AppText::RecordingLoading, "Loading the data…", "Загрузка данных…", "Daten werden geladen…",
     "データを読み込んでいます…"},
    {AppText::RecordingStop, "Stop", "Остановить", "Abbrechen", "中止"},
    {AppText::UnsavedSessionFound, "The last session did not end normally. Its data was kept: ",
     "Прошлый сеанс завершился некорректно. Его данные сохранены: ",
     "Die letzte Sitzung wurde nicht normal beendet. Ihre Daten wurden aufbewahrt: ",
     "前回のセッションは正常に終了しませんでした。データは保存されています: "},
    {AppText::OpenUnsavedSession, "Open the unsaved session", "Открыть несохранённый сеанс",
     "Nicht gespeicherte Sitzung öffnen", "保存されていないセッションを開く"},
    {AppText::DiscardUnsavedSession, "Discard", "Удалить", "Verwerfen", "破棄"},
    {AppText::UnsavedSessionNotKept, "The session cannot be kept in case the program ends abnormally: ",
     "Сеанс не удаётся сохранять на случай аварийного завершения: ",
     "Die Sitzung kann nicht für den Fall eines Absturzes aufbewahrt werden: ",
     "異常終了に備えたセッションの保存ができません: "},
    {AppText::UnsavedSessionDiscarded, "Unsaved session deleted: ", "Несохранённый сеанс удалён: ",
     "Nicht gespeicherte Sitzung gelöscht: ", "保存されていないセッションを削除しました: "},
    {AppText::ChartWindow, "Chart window", "Окно графика", "Diagrammfenster", "グラフウィンドウ"},
    {AppText::ChartSettingsNotNumber,
     "%1, line %2: \"%3\" is not a whole number; the chart starts with its default settings.",
     "%1, строка %2: «%3» не целое число; график начинает с настроек по умолчанию.",
     "%1, Zeile %2: „%3“ ist keine ganze Zahl; das Diagramm beginnt mit den Standardeinstellungen.",
     "%1、%2 行目: 「%3」は整数ではありません。グラフは既定の設定で始まります。"},
    {AppText::ChartSettingsTooShort,
     "%1, line %2: the file ends before its 17 values; the chart starts with its default settings.",
     "%1, строка %2: файл кончается раньше своих 17 значений; график начинает с настроек по умолчанию.",
     "%1, Zeile %2: die Datei endet vor ihren 17 Werten; das Diagramm beginnt mit den Standardeinstellungen.",
     "%1、%2 行目: 17 個の値がそろう前にファイルが終わっています。グラフは既定の設定で始まります。"},
    {AppText::ChartSettingsUnreadable, "%1 cannot be read; the chart starts with its default settings.",
     "%1 не читается; график начинает с настроек по умолчанию.",
     "%1 kann nicht gelesen werden; das Diagramm beginnt mit den Standardeinstellungen.",
     "%1 を読み込めません。グラフは既定の設定で始まります。"},
    {AppText::ChartSettingsNotSaved, "The chart settings were not saved: %1", "Настройки графика не сохранены: %1",
     "Die Diagrammeinstellungen wurden nicht gespeichert: %1", "グラフの設定を保存できませんでした: %1"},
    {AppText::ChartWindowNotSaved, "The chart window's place was not saved: %1",
     "Положение окна графика не сохранено: %1", "Die Lage des Diagrammfensters wurde nicht gespeichert: %1",
     "グラフウィンドウの位置を保存できませんでした: %1"},
    {AppText::AllChartLinesInUse,
     "All ten chart lines are in use; free one first with a double-click on its column.",
     "Все десять линий графика заняты; сначала освободите одну двойным щелчком по её столбцу.",
     "Alle zehn Diagrammlinien sind belegt; geben Sie zuerst eine mit einem Doppelklick auf ihre Spalte frei.",
     "グラフの 10 本の線はすべて使用中です。先に、その列をダブルクリックして 1 本を空けてください。"},
    {AppText::ChartXNotNumber,
     "The line of \"%1\" leaves out %2 rows: the X-axis column holds \"%3\" in row %4, which is not a number.",
     "Линия «%1» пропускает строк: %2; столбец оси X содержит «%3» в строке %4, а это не число.",
     "Die Linie „%1“ lässt %2 Zeilen aus: die Spalte der X-Achse enthält in Zeile %4 „%3“, und das ist keine Zahl.",
     "「%1」の線は %2 行を省きます。X 軸の列の %4 行目が「%3」で、数値ではありません。"},
    {AppText::LeftAxisMaximumHint, "Left axis maximum", "Максимум левой оси", "Maximum der linken Achse",
     "左軸の最大値"},
    {AppText::LeftAxisStepHint, "Left axis increment", "Шаг левой оси", "Schrittweite der linken Achse",
     "左軸の目盛り間隔"},
    {AppText::LeftAxisMinimumHint, "Left axis minimum", "Минимум левой оси", "Minimum der linken Achse",
     "左軸の最小値"},
    {AppText::BottomAxisMinimumHint, "Bottom axis minimum", "Минимум нижней оси", "Minimum der unteren Achse",
     "下軸の最小値"},
    {AppText::BottomAxisStepHint, "Bottom axis increment", "Шаг нижней оси", "Schrittweite der unteren Achse",
     "下軸の目盛り間隔"},
    {AppText::BottomAxisMaximumHint, "Bottom axis maximum", "Максимум нижней оси", "Maximum der unteren Achse",
     "下軸の最大値"},
    {AppText::ChartListHint, "Click: fit the left axis to this line (Ctrl: add it). Double-click: its colour.",
     "Щелчок: подогнать левую ось к этой линии (Ctrl: добавить её). Двойной щелчок: её цвет.",
     "Klick: linke Achse an diese Linie anpassen (Strg: hinzufügen). Doppelklick: ihre Farbe.",
     "クリック: 左軸をこの線に合わせる (Ctrl: 追加)。ダブルクリック: 線の色。"},
    {AppText::NoDataFor, "No data from the unit for %1 s", "Нет данных от блока %1 с",
     "Keine Daten vom Steuergerät seit %1 s", "ユニットからのデータが %1 秒ありません"},
    {AppText::DataAgainAfter, "Data again after %1 s", "Данные снова поступают после перерыва %1 с",
     "Wieder Daten nach %1 s", "%1 秒後にデータが再び届きました"},
    {AppText::FaultWithText, "Fault %1: %2", "Неисправность %1: %2", "Störung %1: %2", "故障 %1: %2"},
    {AppText::FaultCodeOnly, "Fault %1", "Неисправность %1", "Störung %1", "故障 %1"},
    {AppText::ProfileIncomplete, "Profile %1 did not load completely (see the log)",
     "Профиль %1 загружен не полностью (см. журнал)", "Profil %1 wurde nicht vollständig geladen (siehe Protokoll)",
     "プロファイル %1 は完全には読み込まれていません (ログを参照)"},
    {AppText::PortSettingsTitle, "Port settings", "Настройки порта", "Anschlusseinstellungen", "ポートの設定"},
    {AppText::PortSettingsPort, "&Port:", "&Порт:", "&Anschluss:", "ポート(&P):"},
    {AppText::PortSettingsRate, "&Rate:", "&Скорость:", "&Baudrate:", "速度(&R):"},
    {AppText::PortSettingsCustomRate, "C&ustom rate:", "&Особая скорость:", "&Eigene Baudrate:",
     "任意の速度(&U):"},
    {AppText::PortSettingsDataBits, "&Data bits:", "&Биты данных:", "&Datenbits:", "データビット(&D):"},
    {AppText::PortSettingsParity, "P&arity:", "&Чётность:", "&Parität:", "パリティ(&A):"},
    {AppText::PortSettingsStopBits, "&Stop bits:", "Сто&п-биты:", "&Stoppbits:", "ストップビット(&S):"},
    {AppText::PortSettingsFlowControl, "&Flow control:", "&Управление потоком:", "&Flusssteuerung:",
     "フロー制御(&F):"},
    {AppText::PortSettingsNoCustomRate, "none", "нет", "keine", "なし"},
    {AppText::PortSettingsCustomRateHint, "When set, the port runs at exactly this rate instead of the standard rate",
     "Если задана, порт работает точно на этой скорости вместо стандартной",
     "Wenn gesetzt, läuft der Anschluss genau mit dieser Baudrate statt der Standardrate",
     "設定すると、標準の速度の代わりにこの速度で正確に通信します"},
    {AppText::HintPortSettings, "Choose the serial port and its line settings",
     "Выбрать последовательный порт и параметры линии", "Seriellen Anschluss und Leitungseinstellungen wählen",
     "シリアルポートと通信設定を選択します"},
    {AppText::HintOpenClosePort, "Open or close the serial port (%1)", "Открыть или закрыть последовательный порт (%1)",
     "Seriellen Anschluss öffnen oder schließen (%1)", "シリアルポートを開く/閉じる (%1)"},
    {AppText::HintProfiles, "Choose the heater's profile, or AUTO SEARCH to find the connected unit",
     "Выбрать профиль нагревателя или автопоиск подключённого блока",
     "Profil der Heizung wählen, oder die automatische Suche nach dem angeschlossenen Gerät",
     "ヒーターのプロファイルを選択します (自動検索で接続中のユニットを探します)"},
    {AppText::HintRx, "Lights when data arrives from the unit; gray while the unit is silent",
     "Загорается при приёме данных от блока; серый, пока блок молчит",
     "Leuchtet, wenn Daten vom Gerät ankommen; grau, solange das Gerät schweigt",
     "ユニットからデータを受信すると点灯します (応答がない間は灰色)"},
    {AppText::HintTx, "Lights when a frame is sent to the unit", "Загорается при передаче кадра в блок",
     "Leuchtet, wenn ein Rahmen an das Gerät gesendet wird", "ユニットへフレームを送信すると点灯します"},
    {AppText::HintStopSearch, "Stop the product search (Esc)", "Остановить поиск изделия (Esc)",
     "Produktsuche beenden (Esc)", "製品の検索を停止します (Esc)"},
    {AppText::HintChart, "Show or hide the chart", "Показать или скрыть график", "Diagramm ein- oder ausblenden",
     "グラフを表示/非表示にします"},
    {AppText::HintSettings, "Show or hide the unit's settings and memory",
     "Показать или скрыть настройки и память блока", "Einstellungen und Speicher des Geräts ein- oder ausblenden",
     "ユニットの設定とメモリを表示/非表示にします"},
    {AppText::HintTable, "Show or hide the table of received values", "Показать или скрыть таблицу принятых значений",
     "Tabelle der empfangenen Werte ein- oder ausblenden", "受信した値の表を表示/非表示にします"},
    {AppText::HintInformation, "Show or hide the log", "Показать или скрыть журнал", "Protokoll ein- oder ausblenden",
     "ログを表示/非表示にします"},
    {AppText::HintClear, "Clear the log, the table, the memory grid and the chart",
     "Очистить журнал, таблицу, память и график", "Protokoll, Tabelle, Speicher und Diagramm leeren",
     "ログ、表、メモリ、グラフを消去します"},
    {AppText::HintRead, "Read the values from the unit", "Прочитать значения из блока", "Werte aus dem Gerät lesen",
     "ユニットから値を読み出します"},
    {AppText::HintWrite, "Write the values shown to the unit", "Записать показанные значения в блок",
     "Angezeigte Werte in das Gerät schreiben", "表示中の値をユニットに書き込みます"},
    {AppText::HintAdapterCheck, "Check the adapter: connect its loop-back first",
     "Проверить адаптер: сначала замкните его петлю", "Adapter prüfen: zuerst die Rückschleife anschließen",
     "アダプターを点検します (先にループバックを接続してください)"},
    {AppText::HintApplicationMenu, "Recordings, language, exit (Alt+F)", "Записи, язык, выход (Alt+F)",
     "Aufzeichnungen, Sprache, Beenden (Alt+F)", "記録、言語、終了 (Alt+F)"},
    {AppText::HintMoreCommands, "The group's commands", "Команды группы", "Befehle der Gruppe", "グループのコマンド"},
    {AppText::PortParityNames, "None|Even|Odd|Mark|Space", "Нет|Чёт|Нечёт|Маркер|Пробел", "Keine|Gerade|Ungerade|Mark|Space",
     "なし|偶数|奇数|マーク|スペース"},
    {AppText::PortFlowNames, "None|Hardware (RTS/CTS)|Software (XON/XOFF)", "Нет|Аппаратное (RTS/CTS)|Программное (XON/XOFF)",
     "Keine|Hardware (RTS/CTS)|Software (XON/XOFF)", "なし|ハードウェア (RTS/CTS)|ソフトウェア (XON/XOFF)"},
    {AppText::DialogOk, "OK", "ОК", "OK", "OK"},
    {AppText::DialogCancel, "Cancel", "Отмена", "Abbrechen", "キャンセル"},
    {AppText::HintChartWindow, "Show or hide the chart in a window of its own", "Показать или скрыть график в отдельном окне",
     "Diagramm in einem eigenen Fenster ein- oder ausblenden", "グラフを別ウィンドウで表示/非表示にします"},
};
// clang-format on

constexpr bool complete() {
  // Checks that row i carries AppText value i; a missing, extra or swapped row shifts the ids
  // after it and fails here. Being constexpr, the loop runs in the compiler.
  for (size_t i = 0; i < std::size(kRows); ++i)
    if (kRows[i].id != static_cast<AppText>(i)) return false;
  // Also requires exactly one row per enumerator before Count, so an enumerator added at the end
  // without a row fails too.
  return std::size(kRows) == static_cast<size_t>(AppText::Count);
}
// A mismatch becomes a compile error, since otherwise appText would hand back another text's row.
static_assert(complete(), "every AppText needs its row, in the order of the enum");

}  // namespace

// Returns the raw pattern with its %n markers still in it; the overload below fills them.
std::string appText(int language, AppText text) {
  // The enum's underlying value is the row index, relying on the order complete() checks.
  const auto i = static_cast<size_t>(text);
  // Count, or a value cast from an out-of-range integer, gives an empty string instead of reading
  // past the table.
  if (i >= std::size(kRows)) return {};
  // A reference into the constexpr table; nothing is copied until a field is returned.
  const Row& row = kRows[i];
  // Language numbers are translation-table column indices, not a dense 0 to 3 range: 1 is Russian,
  // 2 German and 6 Japanese, the same columns isProgramLanguage accepts besides 0. Any other
  // value, including negatives and columns past the table, falls back to English.
  switch (language) {
    case 1:
      // The const char* converts into a new std::string here.
      return row.ru;
    case 2:
      return row.de;
    case 6:
      return row.ja;
    default:
      // Covers column 0 as well as every unmapped column.
      return row.en;
  }
}

std::string appText(int language, AppText text, std::initializer_list<std::string> values) {
  // An unknown language falls back to English; an out-of-range text gives an empty pattern and so
  // an empty result, whatever the values.
  const std::string pattern = appText(language, text);
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // '\0' stands for "past the end", so a '%' at the pattern's end fails the digit test and is
    // copied as it is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // Computed before the checks; for next below '1' the unsigned subtraction wraps to a huge
    // value, but k is only used after next is shown to be a digit 1 to 9, where k is 0 to 8.
    const size_t k = static_cast<size_t>(next - '1');
    // Only one digit is read after '%', so "%10" becomes value 0 followed by '0', and at most nine
    // values are reachable. A marker whose value was not supplied, such as %3 with two values,
    // stays in the output as written, as do "%0" and a '%' before any other character.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && k < values.size()) {
      // The value goes into out, not into the scanned pattern, so a value that itself holds "%1"
      // is never expanded again.
      out += *(values.begin() + k);
      // Skips the digit; the loop's own increment then moves past the marker.
      ++i;
    } else {
      // Copies byte by byte; the multi-byte UTF-8 sequences of the Russian, German and Japanese
      // texts pass through intact, since none of their bytes is '%' or an ASCII digit.
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace varmex
