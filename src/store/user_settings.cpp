#include "store/user_settings.h"

#include "richtext/failure.h"

#include <QSettings>

namespace velquin::store {
namespace {

constexpr auto organization = "Velquin";

} // namespace

QString UserSetting::read(const QString& fallback) const {
    return QSettings(organization, application).value(section + '/' + key, fallback).toString();
}

void UserSetting::write(const QString& value) const {
    QSettings settings(organization, application);
    settings.setValue(section + '/' + key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw Failure("无法保存用户设置。");
}

} // namespace velquin::store
