#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The device user as the content service registered it.
struct SdkUser {
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString nickname MEMBER nickname)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString mobile MEMBER mobile)
    Q_PROPERTY(qint64 platform MEMBER platform)
    Q_PROPERTY(qint64 gender MEMBER gender)
    Q_PROPERTY(QString info MEMBER info)
    Q_PROPERTY(QString avatarUrl MEMBER avatarUrl)
    Q_PROPERTY(qint64 loginAuthEmail MEMBER loginAuthEmail)
    Q_PROPERTY(qint64 loginAuthMobile MEMBER loginAuthMobile)
    Q_PROPERTY(qint64 registerAuto MEMBER registerAuto)
    Q_PROPERTY(qint64 createTimeValue MEMBER createTimeValue)
    Q_PROPERTY(qint64 newFlag MEMBER newFlag)
    Q_PROPERTY(qint64 newUserFlag MEMBER newUserFlag)
    Q_PROPERTY(qint64 newUserEndTimeValue MEMBER newUserEndTimeValue)
    Q_PROPERTY(QString cpsSource MEMBER cpsSource)
    Q_PROPERTY(QString cpsOpid MEMBER cpsOpid)
    Q_PROPERTY(qint64 isDeviceUser MEMBER isDeviceUser)
    Q_PROPERTY(qint64 siteUserId MEMBER siteUserId)
    Q_PROPERTY(qint64 site MEMBER site)
    Q_PROPERTY(qint64 app MEMBER app)
    Q_PROPERTY(qint64 subApp MEMBER subApp)

public:
    qint64 userId = 0;
    QString userName;
    QString nickname;
    QString email;
    QString mobile;
    qint64 platform = 0;
    qint64 gender = 0;
    QString info;
    QString avatarUrl;
    qint64 loginAuthEmail = 0;
    qint64 loginAuthMobile = 0;
    qint64 registerAuto = 0;
    qint64 createTimeValue = 0;
    qint64 newFlag = 0;
    qint64 newUserFlag = 0;
    qint64 newUserEndTimeValue = 0;
    QString cpsSource;
    QString cpsOpid;
    qint64 isDeviceUser = 0;
    qint64 siteUserId = 0;
    qint64 site = 0;
    qint64 app = 0;
    qint64 subApp = 0;
};
