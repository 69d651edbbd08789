#include "vision/visionservice.h"

#include <QCoreApplication>

namespace kelm::vision {
namespace {

VisionService *g_service = nullptr; // GUI thread writes it at start and end only

} // namespace

VisionService::VisionService()
{
    g_service = this;
}

VisionService::~VisionService()
{
    if (g_service == this)
        g_service = nullptr;
}

VisionService *VisionService::instance()
{
    return g_service;
}

int VisionService::state() const
{
    QReadLocker lock(&m_lock);
    return m_state;
}

VisionService::Status VisionService::status() const
{
    QReadLocker lock(&m_lock);
    return m_status;
}

QString VisionService::analyzerDescription() const
{
    QReadLocker lock(&m_lock);
    return m_description;
}

QString VisionService::errorText() const
{
    QReadLocker lock(&m_lock);
    return m_error;
}

void VisionService::setLoaded(const QString &description)
{
    QWriteLocker lock(&m_lock);
    m_state = Loaded;
    m_description = description;
    m_error.clear();
}

void VisionService::setFailed(const QString &error)
{
    QWriteLocker lock(&m_lock);
    m_state = Failed;
    m_description.clear();
    m_error = error;
}

void VisionService::setStatus(const Status &status)
{
    QWriteLocker lock(&m_lock);
    m_status = status;
}

QString noAnalyzerText()
{
    return QCoreApplication::translate("kelm::vision::VisionService", "이 프로그램에는 사람을 찾는 분석기가 들어 있지 않습니다");
}

} // namespace kelm::vision
