// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// A client of the accessibility bus (AT-SPI over D-Bus), as a screen reader, a voice control
// or an automation tool is: it finds the accessible objects of the programs on the bus and
// holds references to them (a bus name and an object path), which it asks again later.
// It needs a D-Bus session (CTest runs such tests inside dbus-run-session).
class AtSpiClient
{
public:
    // An accessible object as the bus names it.
    struct Reference
    {
        QString service;
        QString path;
        bool operator==(const Reference &) const = default;
    };

    // Starts the session's accessibility bus (at-spi2-core's launcher, which the session
    // starts on the first request) and connects to it. A Qt program started afterwards
    // with QT_LINUX_ACCESSIBILITY_ALWAYS_ON set puts its objects on it.
    AtSpiClient();
    ~AtSpiClient();

    AtSpiClient(const AtSpiClient &) = delete;
    AtSpiClient &operator=(const AtSpiClient &) = delete;

    // Empty when connected, else why not.
    QString connectionError() const { return m_connectionError; }

    // The first object, depth first through every program on the bus, with this role
    // ("push button", as AT-SPI names roles) and this name.
    std::optional<Reference> find(const QString &roleName, const QString &name);

    // The object's name, description or role name; nothing when it does not answer (why
    // is in lastError()), as a reference to an object that is gone does not.
    std::optional<QString> name(const Reference &object);
    std::optional<QString> description(const Reference &object);
    std::optional<QString> roleName(const Reference &object);
    // Whether the object has the keyboard focus; nothing when it does not answer.
    std::optional<bool> focused(const Reference &object);

    QString lastError() const { return m_lastError; }

private:
    // The first value the object's method answers with.
    std::optional<QVariant> call(const Reference &object, const QString &interface,
                                 const QString &method, const QVariantList &arguments = {});
    std::optional<QString> property(const Reference &object, const QString &property);
    std::optional<QList<Reference>> children(const Reference &object);
    std::optional<Reference> findBelow(const Reference &object, const QString &roleName,
                                       const QString &name, int depth);

    QString m_connectionName;
    QDBusConnection m_bus;
    QString m_connectionError;
    QString m_lastError;
};

Q_DECLARE_METATYPE(AtSpiClient::Reference)

QString toString(const AtSpiClient::Reference &object);
