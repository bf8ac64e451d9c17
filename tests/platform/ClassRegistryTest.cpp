/*
 * Checks the registry that builds objects by name. Registering a class under a name lets create
 * build it with no parent. The typed create gives null for an unknown name or for a class of
 * another type. A registration under an empty name is refused, and registering a name again
 * replaces its class.
 */
#include "ReaderMoxSDK/platform/ui/ClassRegistry.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace moxsdk {

namespace {

TEST(ClassRegistryTest, CreatesRegisteredViewsAndScreensByName)
{
    ClassRegistry::registerClass<NavigationController>(QStringLiteral("RegistryScreen"));
    ClassRegistry::registerClass<QLabel>(QStringLiteral("RegistryLabel"));

    std::unique_ptr<ViewController> screen(ClassRegistry::create<ViewController>(QStringLiteral("RegistryScreen")));
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(qobject_cast<NavigationController*>(screen.get()), nullptr);
    EXPECT_EQ(screen->parent(), nullptr) << "the caller owns what it creates";

    std::unique_ptr<QObject> label(ClassRegistry::create(QStringLiteral("RegistryLabel")));
    EXPECT_NE(qobject_cast<QLabel*>(label.get()), nullptr);

    // RegistryLabel builds a QLabel, which is not a ViewController, so the typed create answers
    // null.
    EXPECT_EQ(ClassRegistry::create<ViewController>(QStringLiteral("RegistryLabel")), nullptr) << "another class gives none";
    EXPECT_EQ(ClassRegistry::create(QStringLiteral("Unregistered")), nullptr);
    // A factory given an empty name is not stored, so contains stays false for it.
    ClassRegistry::registerFactory(QString(), [] { return new QObject; });
    EXPECT_FALSE(ClassRegistry::contains(QString()));

    // Registering RegistryScreen again swaps its factory rather than adding a second entry under
    // the name.
    ClassRegistry::registerClass<TabBarController>(QStringLiteral("RegistryScreen"));
    std::unique_ptr<ViewController> replaced(ClassRegistry::create<ViewController>(QStringLiteral("RegistryScreen")));
    EXPECT_NE(qobject_cast<TabBarController*>(replaced.get()), nullptr) << "a later registration wins";
}

}

} // namespace moxsdk
