#include "UiTestFixture.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/TextField.h"

#include <QAction>
#include <QSignalSpy>
#include <QToolButton>

#include "Typing.h"

namespace moxsdk {

namespace {

class RecordingDelegate : public QObject, public TextFieldDelegate {
    Q_OBJECT
public:
    bool textFieldShouldReturn(TextField* field) override
    {
        returned.append(field->text());
        return true;
    }
    void textFieldDidBeginEditing(TextField*) override { ++began; }

    QStringList returned;
    int began = 0;
};

class TextFieldTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        host = showHostScreen();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field = new TextField(host->view());
        field->setGeometry(20, 100, 240, 30);
        field->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
        field->setDelegate(&delegate);
        field->show();
        NotificationCenter::defaultCenter().addObserver(&delegate, KeyboardDidShowNotification,
            [this](const Notification& note) { keyboards.append(note.object.data()); });
    }

    QToolButton* clearButton() const
    {
        for (QToolButton* button : field->findChildren<QToolButton*>()) {
            if (button->defaultAction() == field->clearAction())
                return button;
        }
        return nullptr;
    }

    ViewController* host = nullptr;
    TextField* field = nullptr;
    RecordingDelegate delegate;
    QList<QObject*> keyboards;
};

// Typing (keys and the input method's commits) reports each change; text set by code reports none; return asks the
// delegate with the text as typed.
TEST_F(TextFieldTest, TypingReportsEveryChangeAndReturnAsksTheDelegate)
{
    QSignalSpy changes(field, &TextField::editingChanged);
    field->becomeFirstResponder();
    QTest::keyClicks(field, QStringLiteral("ab"));
    QTest::keyClick(field, Qt::Key_Backspace);
    typeText(field, QStringLiteral("书"));
    field->setText(QStringLiteral("由代码设置"));
    QTest::keyClick(field, Qt::Key_Return);

    QStringList texts;
    for (const QList<QVariant>& change : changes)
        texts.append(change.at(0).toString());
    EXPECT_EQ(texts, (QStringList { QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("a书") }));
    EXPECT_EQ(delegate.returned, QStringList { QStringLiteral("由代码设置") });
}

// Beginning to edit tells the delegate and brings up the keyboard once;
// resigning and beginning again keeps the text and the caret.
TEST_F(TextFieldTest, EditingBeginsOnceAndResumesAtTheCaret)
{
    field->becomeFirstResponder();
    ASSERT_TRUE(field->isEditing());
    typeText(field, QStringLiteral("书名关键字"));
    field->setCursorPosition(2);
    field->becomeFirstResponder();
    EXPECT_EQ(delegate.began, 1);
    EXPECT_EQ(keyboards, QList<QObject*> { field });

    field->resignFirstResponder();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), QStringLiteral("书名关键字"));
    field->becomeFirstResponder();
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(delegate.began, 2);
    EXPECT_EQ(keyboards.size(), 2);
    QTest::keyClicks(field, QStringLiteral("+"));
    EXPECT_EQ(field->text(), QStringLiteral("书名+关键字"));
}

// Editing begins by a tap or by becoming first responder only: the focus
// moving on from a view that went away (a screen pushed over this one, then
// popped), or a tab, does not bring the keyboard up.
TEST_F(TextFieldTest, TheFocusMovingOnFromAVanishingViewDoesNotBeginEditing)
{
    auto* list = new TableView(host->view());
    list->setGeometry(0, 200, 300, 300);
    list->show();
    list->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(list->hasFocus());
    list->hide();
    EXPECT_FALSE(field->hasFocus());
    list->show();
    list->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(field->hasFocus());
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(keyboards.isEmpty());
    EXPECT_EQ(delegate.began, 0);

    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(keyboards, QList<QObject*> { field });
}

// The clear button shows only while editing a non-empty text; a click on it
// empties the field and reports the change.
TEST_F(TextFieldTest, ClearButtonShowsWhileEditingTextAndEmptiesTheField)
{
    QToolButton* button = clearButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible()) << "empty";
    field->setText(QStringLiteral("已有文字"));
    EXPECT_FALSE(button->isVisible()) << "not editing";
    field->becomeFirstResponder();
    EXPECT_TRUE(button->isVisible());
    field->resignFirstResponder();
    EXPECT_FALSE(button->isVisible());

    field->becomeFirstResponder();
    QSignalSpy changes(field, &TextField::editingChanged);
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.at(0).at(0).toString(), QString());
    EXPECT_FALSE(button->isVisible()) << "nothing left to clear";
    EXPECT_TRUE(field->isEditing());
}

// A list scrolled by the user ends the editing in its window; with nothing
// editing, nothing happens.
TEST_F(TextFieldTest, EndEditingResignsTheFieldOfTheWindow)
{
    auto* list = new TableView(host->view());
    list->setGeometry(0, 200, 300, 300);
    list->show();
    EXPECT_FALSE(TextField::endEditing(list));
    field->becomeFirstResponder();
    QTest::keyClicks(field, QStringLiteral("abc"));
    field->setCursorPosition(1);
    EXPECT_TRUE(TextField::endEditing(list));
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->cursorPosition(), 1);
    EXPECT_FALSE(TextField::endEditing(list));
}

} // namespace

} // namespace moxsdk

#include "TextFieldTest.moc"
