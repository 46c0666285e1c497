#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What a view says to screen readers while it plays, calmly: a text at most once a second, and
// always the last one given; at once when nothing plays.
class CalmVoice : public QObject {
    Q_OBJECT

  public:
    CalmVoice(std::function<void(const QString&)> speak, QObject* parent);

    // `playing`: a clock gives the text, and the next may follow within a second.
    void say(const QString& text, bool playing);
    // What waits to be said is not said.
    void hush();

  private:
    void sayNow(const QString& text);

    std::function<void(const QString&)> speak;
    QTimer calm; // runs for a second after each text said
    QString unsaid;
};
