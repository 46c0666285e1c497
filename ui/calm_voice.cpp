/*
 * Passes texts to a callback. Each one said starts a one-second timer; a text given as playing
 * while it runs replaces the one waiting, and the timeout says what waits, which starts the timer
 * again.
 */
#include "calm_voice.h"

#include <utility>

namespace {
constexpr int CalmMilliseconds = 1000;
}

CalmVoice::CalmVoice(std::function<void(const QString&)> speakWith, QObject* parent)
    : QObject(parent), speak(std::move(speakWith)) {
    calm.setSingleShot(true);
    connect(&calm, &QTimer::timeout, this, [this] {
        if (!unsaid.isEmpty())
            sayNow(unsaid);
    });
}

void CalmVoice::say(const QString& text, bool playing) {
    if (playing && calm.isActive())
        unsaid = text;
    else
        sayNow(text);
}

void CalmVoice::hush() {
    unsaid.clear();
    calm.stop();
}

void CalmVoice::sayNow(const QString& text) {
    const QString said = text; // a copy: it may be `unsaid` itself
    unsaid.clear();
    speak(said);
    calm.start(CalmMilliseconds);
}
