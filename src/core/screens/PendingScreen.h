#pragma once

#include "ReaderMoxSDK/core/screens/BaseViewController.h"

class QLabel;

namespace moxsdk {

// Stands in, under their class names, for the tab roots and the store-front
// home page until their own screens are registered: a titled page with the
// bar buttons of its kind.
class PendingScreen : public BaseViewController {
    Q_OBJECT
public:
    enum class Kind {
        ShelfRoot, // back button
        StoreRoot, // back and search buttons
        HomePage, // an entry into the kit's store front
    };

    PendingScreen(const QString& className, Kind kind, QObject* parent = nullptr);

    QString className() const override { return m_className; }

    // Registers the stand-ins whose names nothing else has registered.
    static void registerStandIns();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void openStoreFront();

    QString m_className;
    Kind m_kind;
    QLabel* m_titleLabel = nullptr;
};

} // namespace moxsdk
