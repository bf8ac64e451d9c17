/*
 * Tests NotificationCenter delivery, removal and changes made during a post. Observers register by
 * owner and name with a callback. post hands a Notification with the name, sender object and
 * userInfo to the callbacks registered for that name. The fixture's record helper logs
 * "label:name" into m_log, so the tests check both who was called and in what order by comparing
 * that list.
 */
#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"

#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

// Plain names; a post reaches only observers registered under the same string.
const QString kSkin = QStringLiteral("ChangeSkinColorNotification");
const QString kOther = QStringLiteral("OtherNotification");

class NotificationCenterTest : public ::testing::Test {
protected:
    // Registers an observer that records "<label>:<name>" for each delivery.
    void record(QObject* owner, const QString& name, const QString& label)
    {
        // label is captured by value because the caller's string may be gone by the time a post
        // runs the callback.
        m_center.addObserver(owner, name, [this, label](const Notification& notification) {
            m_log << label + QLatin1Char(':') + notification.name;
        });
    }

    NotificationCenter m_center;
    QStringList m_log;
};

} // namespace

TEST_F(NotificationCenterTest, ObserversOfTheNameRunWithTheSenderAndUserInfo)
{
    QObject owner;
    QObject sender;
    Notification received;
    // The whole notification is copied out so its fields can be checked after post returns.
    m_center.addObserver(&owner, kSkin, [&](const Notification& notification) { received = notification; });
    // Registered under another name; it must stay silent when kSkin is posted.
    record(&owner, kOther, QStringLiteral("other"));

    // Sent from sender with one userInfo entry, "skin" = 3.
    m_center.post(kSkin, &sender, { { QStringLiteral("skin"), 3 } });

    EXPECT_EQ(received.name, kSkin);
    EXPECT_EQ(received.object, &sender);
    EXPECT_EQ(received.userInfo.value(QStringLiteral("skin")), 3);
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(NotificationCenterTest, ObserversStopWithTheirOwnerOrWhenRemoved)
{
    auto first = std::make_unique<QObject>();
    // A widget tells of its end before its guarded pointers let go.
    auto widget = std::make_unique<QWidget>();
    record(widget.get(), kSkin, QStringLiteral("widget"));
    QObject second;
    QObject third;
    record(first.get(), kSkin, QStringLiteral("first"));
    record(&second, kSkin, QStringLiteral("second"));
    record(&second, kOther, QStringLiteral("second"));
    record(&third, kSkin, QStringLiteral("third"));
    record(&third, kOther, QStringLiteral("third"));

    // Deleting an owner drops its observers, for a plain QObject and for a widget alike.
    first.reset();
    widget.reset();
    // Only second's kSkin registration goes; its kOther one stays.
    m_center.removeObserver(&second, kSkin);
    // Without a name, every registration of third goes.
    m_center.removeObserver(&third);
    m_center.post(kSkin);
    m_center.post(kOther);

    // Only second's kOther observer is left to run.
    EXPECT_EQ(m_log, QStringList { QStringLiteral("second:OtherNotification") });
}

TEST_F(NotificationCenterTest, ObserversMayChangeRegistrationsDuringAPost)
{
    QObject adder;
    QObject remover;
    QObject victim;
    auto doomed = std::make_unique<QObject>();
    QObject late;
    QObject poster;
    bool posted = false;
    // Order of registration is order of delivery.
    m_center.addObserver(&adder, kSkin, [&](const Notification&) {
        m_log << QStringLiteral("adder");
        // Added during the post, so late first runs on the next post.
        record(&late, kSkin, QStringLiteral("late"));
    });
    m_center.addObserver(&remover, kSkin, [&](const Notification&) {
        m_log << QStringLiteral("remover");
        // The remover removes itself and victim, which is registered later, and deletes doomed's
        // owner; none of them runs again in this post.
        m_center.removeObserver(&remover);
        m_center.removeObserver(&victim);
        doomed.reset();
    });
    record(&victim, kSkin, QStringLiteral("victim"));
    record(doomed.get(), kSkin, QStringLiteral("doomed"));
    m_center.addObserver(&poster, kSkin, [&](const Notification&) {
        m_log << QStringLiteral("poster");
        // The flag limits the nested post to the first kSkin post, so the second post logs no
        // nested entry.
        if (!posted) {
            posted = true;
            // The nested post runs fully inside the outer one, before the outer one ends.
            m_center.post(kOther);
        }
    });
    record(&poster, kOther, QStringLiteral("nested"));

    m_center.post(kSkin);
    EXPECT_EQ(m_log, (QStringList { QStringLiteral("adder"), QStringLiteral("remover"), QStringLiteral("poster"),
                         QStringLiteral("nested:OtherNotification") }));

    m_log.clear();
    m_center.post(kSkin);
    // The second post runs adder, poster, then late. remover, victim and doomed are gone. adder
    // registers late again during this post, but only one late entry appears.
    EXPECT_EQ(m_log, (QStringList { QStringLiteral("adder"), QStringLiteral("poster"), QStringLiteral("late:ChangeSkinColorNotification") }));
}

} // namespace moxsdk
