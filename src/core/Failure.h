#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure with a message for the user, thrown out of a command and shown in the default error
// box (runGuarded, ErrorBox.h).
class Failure : public std::exception
{
public:
    explicit Failure(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) { }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
