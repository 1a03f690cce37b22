#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <vector>

class QAction;
class QTextBrowser;
class QUrl;

// The help window: one topic of a help file at a time, with a history a user can go back and
// forward in (the toolbar's Back and Forward, Alt+Left and Alt+Right, Backspace for Back), a
// Contents button, and Esc to close it. Links between topics are "#1000" and "#contents". Every
// topic shown, the history's included, is read afresh from its file; trouble with the file is
// shown as the topic, naming the file.
class HelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    HelpWindow();

    // The size it opens at, and the size it gets beside the converter when the screen has room.
    static constexpr QSize preferredSize { 520, 560 };

    // Shows a topic ("contents" or a context number) as a new step of the history; the steps
    // ahead of the one shown are dropped, as in a web browser.
    void showTopic(const QString &fileName, const QString &key);
    void back();
    void forward();

    QTextBrowser *browser() const { return page; }
    QString toPlainText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Step
    {
        QString fileName;
        QString key;
        int scrollPosition = 0;
    };

    void followLink(const QUrl &link);
    void go(std::size_t step);
    void display(const Step &step);
    void updateActions();
    void fitPictures();

    QTextBrowser *page;
    QAction *backAction;
    QAction *forwardAction;
    std::vector<Step> history;
    std::size_t current = 0;
    QString pictureFolder;
};
