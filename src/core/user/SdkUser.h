/*
 * The device user's record from the content service, mapped to and from JSON. One templated
 * mapFields lists every field with its key, and the JsonModel base builds on it. Unmapped or
 * missing values keep the defaults given here.
 */
#pragma once

#include "ReaderMoxSDK/core/models/JsonMapper.h"

namespace moxsdk {

// The device user as the content service registered it.
class SdkUser : public JsonModel<SdkUser> {
public:
    // The id that writes of the user's data go out for, and the folder name of the user's books on
    // disk. It is 0 until a login answer is mapped in.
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

    // Archives the login answer as "sdkuser" (the outcome is not reported)
    // and makes this the current user.
    void writeLocal(const QJsonObject& dictionary) const;

    // Self is deduced, so the same list serves a const object and a mutable one. Each member is
    // bound to the JSON key spelled exactly like its name, and a field added to the class is
    // mapped only once it is listed here.
    template <typename Self, typename Visitor>
    static void mapFields(Self& self, Visitor& v)
    {
        v.field(self.userId, "userId");
        v.field(self.userName, "userName");
        v.field(self.nickname, "nickname");
        v.field(self.email, "email");
        v.field(self.mobile, "mobile");
        v.field(self.platform, "platform");
        v.field(self.gender, "gender");
        v.field(self.info, "info");
        v.field(self.avatarUrl, "avatarUrl");
        v.field(self.loginAuthEmail, "loginAuthEmail");
        v.field(self.loginAuthMobile, "loginAuthMobile");
        v.field(self.registerAuto, "registerAuto");
        v.field(self.createTimeValue, "createTimeValue");
        v.field(self.newFlag, "newFlag");
        v.field(self.newUserFlag, "newUserFlag");
        v.field(self.newUserEndTimeValue, "newUserEndTimeValue");
        v.field(self.cpsSource, "cpsSource");
        v.field(self.cpsOpid, "cpsOpid");
        v.field(self.isDeviceUser, "isDeviceUser");
        v.field(self.siteUserId, "siteUserId");
        v.field(self.site, "site");
        v.field(self.app, "app");
        v.field(self.subApp, "subApp");
    }
};

} // namespace moxsdk
