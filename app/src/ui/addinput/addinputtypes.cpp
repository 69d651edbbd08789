/*
 * Maps the add-input type numbers to translated names, dialog rows, file suffixes and filters, and
 * keeps a recent-file list per type in QSettings. The number is the sole link between the tables,
 * so a new type needs an entry in each switch or table that should know it; lookups answer an
 * unlisted number with an empty value. A chosen file becomes a prefixed description through
 * inputDescriptionForFile(), while the recent lists are found through recentFilesKey(). Lists of
 * the older layout have to be moved before a new entry is written, which rememberRecentFile()
 * takes care of.
 */
#include "ui/addinput/addinputtypes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace kelm::ui {
namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks below: those register a text for
// translation, this looks it up at call time, and a mismatch would leave the Korean source text on
// screen.
QString dialogText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::InputSelectDialog", text);
}

struct RecentKeyRow
{
    AddInputType type;
    const char *key;
};

// A type without a row here keeps no recent list: recentFilesKey() gives an empty key, and the
// functions that read or write a list then do nothing. The key names are what is stored, so
// renaming one loses sight of the saved list.
constexpr RecentKeyRow kRecentKeys[] = {
    {1, "inputSelect/recent/video"},         {3, "inputSelect/recent/image"},
    {4, "inputSelect/recent/photos"},        {5, "inputSelect/recent/imageSequence"},
    {10, "inputSelect/recent/powerPoint"},   {14, "inputSelect/recent/audioFile"},
};

// (number of the older layout, type) in migration order.
constexpr std::pair<int, AddInputType> kOldRecentNumbers[] = {{0, 1}, {7, 5}, {9, 3}, {10, 4}, {11, 10}, {13, 14}};
// Migration runs while the stored version is below this number. A further key change needs a
// higher number, else stores already marked 2 would be passed over.
constexpr int kRecentLayout = 2;

// Removing path before prepending it makes a repeated file move to the front instead of appearing
// twice: [a, b, c] with c becomes [c, a, b]. The comparison is exact, so two spellings of one file
// count as two entries.
void putAtFront(AddInputType type, const QString &path)
{
    const QString key = recentFilesKey(type);
    if (key.isEmpty())
        return;
    QSettings settings;
    QStringList list = settings.value(key).toStringList();
    list.removeAll(path);
    list.prepend(path);
    // A loop rather than a single removal, since storeRecentFiles() sets no limit: a stored list
    // of 34 grows to 35 with the new entry and loses its last five.
    while (list.size() > kMaxRecentFiles)
        list.removeLast();
    settings.setValue(key, list);
}

} // namespace

// The application name goes in after translation, so that a translator can place %1 freely.
// Nothing is cached, hence a call made after a language change gives the new language.
QString inputTypeName(AddInputType type)
{
    const QString app = QCoreApplication::applicationName();
    switch (type) {
    case 0: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "카메라"));
    case 1: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "비디오"));
    case 2: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "목록"));
    case 3: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "이미지"));
    case 4: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "사진"));
    case 5: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "이미지 시퀀스 / 스팅어"));
    case 6: return QStringLiteral("NDI / OMT");
    case 7: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "웹 브라우저"));
    case 8: return QStringLiteral("YouTube");
    case 9: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "스트림 / SRT"));
    case 10: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "파워포인트"));
    case 11: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "%1 영상 통화")).arg(app);
    case 12: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "%1 모바일 카메라")).arg(app);
    case 13: return QStringLiteral("Zoom");
    case 14: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "오디오 파일"));
    case 15: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "오디오 장치"));
    case 16: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "인스턴트 리플레이"));
    case 17: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "비디오 지연"));
    // Looked up in a context of its own, which dialogText() does not search.
    case 18: return QCoreApplication::translate("LivePen", "라이브 펜");
    case 19: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "타이틀"));
    case 20: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "댓글"));
    case 21: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "인용"));
    case 22: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "뉴스 바"));
    case 23: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "색"));
    case 24: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "가상 세트"));
    case 25: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "디스플레이 캡처"));
    case 26: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "YouTube 목록"));
    case 27: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "%1 PC 캡처")).arg(app);
    case 28: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "%1 모바일 캡처")).arg(app);
    default: return QString();
    }
}

// Types in one pair of braces share a row, and a type missing here has no row although its name
// exists. The list is built on the first call and shared from then on, so the reference stays
// valid after the call.
const QList<QList<AddInputType>> &inputTypeGroups()
{
    static const QList<QList<AddInputType>> groups{
        {0},  {1, 2}, {3, 4, 5}, {25}, {7},  {8, 26}, {},   {11}, {12}, {27}, {28},
        {},   {6},    {9},       {10}, {13}, {},      {14}, {15}, {},   {16}, {17},
        {18}, {},     {19},      {20}, {21}, {22},    {},   {23}, {24},
    };
    return groups;
}

// The cases are the types that share a row with others; 2 and 26 may read the same because they
// stand in different rows. A type alone in its row falls back to its full name.
QString inputTypeChoiceLabel(AddInputType type)
{
    switch (type) {
    case 1: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "단일 비디오"));
    case 2: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "목록"));
    case 3: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "단일 이미지"));
    case 4: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "폴더 (사진)"));
    case 5: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "시퀀스 / 스팅어"));
    case 8: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "단일 동영상"));
    case 26: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "목록"));
    default: return inputTypeName(type);
    }
}

// Suffixes are lower case without a dot, so a caller has to lower the suffix it looks up, as
// inputDescriptionForFile() does.
const QStringList &fileKindExtensions(AddInputType type)
{
    static const QStringList video{"mp4", "mov", "m4v", "mkv", "avi", "wmv", "mpg", "mpeg", "mxf", "ts"};
    static const QStringList image{"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp"};
    static const QStringList audio{"mp3", "wav", "m4a", "aac", "flac", "ogg", "wma"};
    static const QStringList none;
    return type == 1 ? video : type == 3 ? image : type == 14 ? audio : none;
}

// The patterns repeat the suffixes of fileKindExtensions() by hand inside translated text. A
// suffix added there has to be added here and in the translations too, or the file dialog's first
// filter hides files that inputDescriptionForFile() accepts.
QString fileKindFilter(AddInputType type)
{
    switch (type) {
    case 1: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)"));
    case 3: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)"));
    case 14: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)"));
    default: return QString();
    }
}

QString fileKindHint(AddInputType type)
{
    switch (type) {
    case 1: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "열 비디오 파일을 고르세요."));
    case 3: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다."));
    case 14: return dialogText(QT_TRANSLATE_NOOP("kelm::ui::InputSelectDialog", "MP3·WAV 같은 오디오 파일을 고르세요."));
    default: return QString();
    }
}

// Classifies by suffix, without opening the file: /media/Clip.MP4 has the lowered suffix "mp4" and
// gives "Video|/media/Clip.MP4". Folders and missing paths fail isFile().
QString inputDescriptionForFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QString();
    const QString suffix = info.suffix().toLower();
    const QString absolute = QDir::fromNativeSeparators(info.absoluteFilePath());
    // The first kind that lists the suffix wins. The three lists share no entry, so the order
    // matters only once they overlap.
    for (const auto &[type, prefix] : {std::pair{1, "Video|"}, std::pair{3, "Image|"}, std::pair{14, "AudioFile|"}}) {
        if (fileKindExtensions(type).contains(suffix))
            return QLatin1String(prefix) + absolute;
    }
    return QString();
}

QString recentFilesKey(AddInputType type)
{
    for (const RecentKeyRow &row : kRecentKeys) {
        if (row.type == type)
            return QLatin1String(row.key);
    }
    return QString();
}

// Migration must come first: once putAtFront() has created the current key, migrateRecentFiles()
// would keep that one-entry list and delete the old one.
void rememberRecentFile(AddInputType type, const QString &path)
{
    if (recentFilesKey(type).isEmpty())
        return;
    {
        QSettings settings;
        migrateRecentFiles(settings);
    }
    putAtFront(type, QDir::toNativeSeparators(path));
}

// Takes path exactly as given, without converting separators, so one file passed in two separator
// styles makes two entries.
void rememberRecentPath(AddInputType type, const QString &path)
{
    putAtFront(type, path);
}

void migrateRecentFiles(QSettings &settings)
{
    const QString version = QStringLiteral("inputSelect/recentVersion");
    if (settings.value(version, 0).toInt() >= kRecentLayout)
        return;
    for (const auto &[old, type] : kOldRecentNumbers) {
        const QString oldKey = QStringLiteral("inputSelect/recent%1").arg(old);
        if (!settings.contains(oldKey))
            continue;
        // A list already under the current key wins; the old one is then dropped, not merged.
        if (!settings.contains(recentFilesKey(type)))
            settings.setValue(recentFilesKey(type), settings.value(oldKey).toStringList());
        settings.remove(oldKey);
    }
    // Written last, so that a run broken off midway is taken up again next time; the keys already
    // moved are gone by then and are skipped.
    settings.setValue(version, kRecentLayout);
}

// Replaces the list as it stands: no limit, duplicate check or path conversion is applied here.
void storeRecentFiles(AddInputType type, const QStringList &texts)
{
    const QString key = recentFilesKey(type);
    if (!key.isEmpty())
        QSettings().setValue(key, texts);
}

QStringList recentFiles(AddInputType type)
{
    const QString key = recentFilesKey(type);
    return key.isEmpty() ? QStringList() : QSettings().value(key).toStringList();
}

} // namespace kelm::ui
