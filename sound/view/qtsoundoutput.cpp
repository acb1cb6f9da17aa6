#include "sound/view/qtsoundoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

#include <utility>

namespace mavu::ui {

namespace {

QtMessageHandler g_passOn = nullptr;

void dropSoundServerReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.startsWith(QLatin1String("PulseAudioService:")))
        g_passOn(type, context, text);
}

// While the devices are asked for: Qt Multimedia reports a missing sound server
// in a line of its own ("PulseAudioService: pa_context_connect() failed"), which
// the program says in its own words instead.
class QuietSoundServerReport {
public:
    QuietSoundServerReport() {
        // Another thread may report meanwhile: the handler to pass on to is known
        // before the filter takes over.
        g_passOn = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(dropSoundServerReport);
    }
    ~QuietSoundServerReport() { qInstallMessageHandler(g_passOn); }
    QuietSoundServerReport(const QuietSoundServerReport&) = delete;
    QuietSoundServerReport& operator=(const QuietSoundServerReport&) = delete;
};

} // namespace

QtSoundOutput::QtSoundOutput() : QtSoundOutput(programPluginFolders()) {}

QtSoundOutput::QtSoundOutput(QStringList pluginFolders) : m_folders(std::move(pluginFolders)) {}

QtSoundOutput::~QtSoundOutput() = default;

QStringList QtSoundOutput::programPluginFolders() {
    // MAVU_SOUND_PLUGIN_DIR is the install folder relative to the installed program,
    // so that an install under any prefix finds its own plugin.
    const QString program = QCoreApplication::applicationDirPath();
    return {program, QDir::cleanPath(program + QStringLiteral("/" MAVU_SOUND_PLUGIN_DIR))};
}

QString QtSoundOutput::pluginFileName() {
    return QStringLiteral(MAVU_SOUND_PLUGIN_FILE);
}

void QtSoundOutput::askDeviceCount(std::function<void(int)> answer) {
    if (m_opened)
        answer(m_devices);
    else
        m_answer = std::move(answer);
}

int QtSoundOutput::open() {
    if (std::exchange(m_opened, true))
        return m_devices;
    {
        const QuietSoundServerReport quiet;
        m_device = loadDevice();
        m_devices = m_device ? m_device->outputDeviceCount() : 0;
    }
    if (m_device && m_devices == 0)
        qWarning("mavu: %s, Mavu spielt keine Klänge.", kNoDeviceText.data());
    if (m_answer)
        std::exchange(m_answer, nullptr)(m_devices);
    return m_devices;
}

std::unique_ptr<SoundDevice> QtSoundOutput::loadDevice() const {
    const QString file = pluginFileName();
    QString tried;
    for (const QString& folder : m_folders) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo::exists(path))
            continue;
        // The library stays loaded for the rest of the run: the device's code is in it.
        QLibrary library(path);
        if (auto create = reinterpret_cast<CreateSoundDevice>(library.resolve(kCreateSoundDevice)))
            return std::unique_ptr<SoundDevice>(create());
        tried = library.errorString();
    }
    if (tried.isEmpty())
        tried = QStringLiteral("%1 is not in %2").arg(file, m_folders.join(QStringLiteral(", ")));
    qWarning("mavu: Mavu spielt keine Klänge, sein Klangmodul lässt sich nicht laden (%s).",
             qUtf8Printable(tried));
    return nullptr;
}

void QtSoundOutput::preload() {
    if (!m_device || m_devices == 0)
        return;
    for (int n = 1; n <= kSoundCount; ++n)
        m_device->load(n);
}

bool QtSoundOutput::isPlaying(Sound sound) const {
    return m_device && m_device->isPlaying(static_cast<int>(sound));
}

void QtSoundOutput::play(Sound sound) {
    // The model plays nothing before the devices are known, and nothing without one.
    const int file = static_cast<int>(sound);
    if (m_device && m_devices > 0 && file >= 1 && file <= kSoundCount)
        m_device->play(file);
}

} // namespace mavu::ui
