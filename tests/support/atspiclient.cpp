// SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
// SPDX-License-Identifier: MIT

#include "atspiclient.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

using namespace Qt::StringLiterals;

namespace {

// The AT-SPI interface is used in two ways: as the interface argument of Properties.Get, and as
// the interface of the GetRoleName, GetState and GetChildren calls.
const QString AccessibleInterface = u"org.a11y.atspi.Accessible"_s;

} // namespace

// The reference as the bus carries it: (so).
QDBusArgument &operator<<(QDBusArgument &argument, const AtSpiClient::Reference &object)
{
    // The path is written as a QDBusObjectPath so that it travels as an object path ('o') rather
    // than a string. This keeps the structure's signature at (so), matching what the bus sends.
    argument.beginStructure();
    argument << object.service << QDBusObjectPath(object.path);
    argument.endStructure();
    return argument;
}

// The fields are read in the order they were written: the service first, then the object path,
// which is unwrapped back into a plain QString.
const QDBusArgument &operator>>(const QDBusArgument &argument, AtSpiClient::Reference &object)
{
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> object.service >> path;
    argument.endStructure();
    object.path = path.path();
    return argument;
}

namespace {

// Objects further down than this are not looked at: the program's windows are a few levels deep.
constexpr int MaxDepth = 16;

// This asks the session bus's org.a11y.Bus for the address of the separate accessibility bus,
// blocking for up to 20000 ms. On failure it stores the reason in error and returns an empty
// string, and the constructor treats that empty string as failure.
QString accessibilityBusAddress(QString &error)
{
    QDBusMessage request = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                          u"org.a11y.Bus"_s, u"GetAddress"_s);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(request, QDBus::Block, 20000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error =
            u"no accessibility bus (at-spi2-core) in the D-Bus session: "_s + reply.errorMessage();
        return {};
    }
    return reply.arguments().constFirst().toString();
}

} // namespace

// m_bus starts from a named connection that does not exist yet, so it stays disconnected on every
// early return. The metatypes are registered first so that qdbus_cast can unpack references from
// any later reply.
AtSpiClient::AtSpiClient()
    : m_connectionName(u"rdz-atspi-client"_s), m_bus(QDBusConnection(m_connectionName))
{
    qDBusRegisterMetaType<Reference>();
    qDBusRegisterMetaType<QList<Reference>>();
    if (!QDBusConnection::sessionBus().isConnected()) {
        m_connectionError = u"no D-Bus session (run inside dbus-run-session)"_s;
        return;
    }
    const QString address = accessibilityBusAddress(m_connectionError);
    if (address.isEmpty())
        return;
    // The connection is opened under m_connectionName, the same name the destructor uses to close
    // it.
    m_bus = QDBusConnection::connectToBus(address, m_connectionName);
    if (!m_bus.isConnected())
        m_connectionError = u"could not connect to the accessibility bus at "_s + address;
}

AtSpiClient::~AtSpiClient()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

// Each call blocks for up to 10000 ms. A reply that is an error, or that carries no arguments,
// stores its error name and message in m_lastError and gives nothing back. A successful call
// leaves m_lastError as it was.
std::optional<QVariant> AtSpiClient::call(const Reference &object, const QString &interface,
                                          const QString &method, const QVariantList &arguments)
{
    QDBusMessage request =
        QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    request.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(request, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        m_lastError = reply.errorName() + u": "_s + reply.errorMessage();
        return std::nullopt;
    }
    return reply.arguments().constFirst();
}

std::optional<QString> AtSpiClient::property(const Reference &object, const QString &property)
{
    // Properties.Get answers with the value wrapped in a D-Bus variant, so the value is unwrapped
    // before it is turned into a string.
    const std::optional<QVariant> value = call(object, u"org.freedesktop.DBus.Properties"_s,
                                               u"Get"_s, {AccessibleInterface, property});
    if (!value)
        return std::nullopt;
    return value->value<QDBusVariant>().variant().toString();
}

std::optional<QString> AtSpiClient::name(const Reference &object)
{
    return property(object, u"Name"_s);
}

std::optional<QString> AtSpiClient::description(const Reference &object)
{
    return property(object, u"Description"_s);
}

std::optional<QString> AtSpiClient::roleName(const Reference &object)
{
    const std::optional<QVariant> role = call(object, AccessibleInterface, u"GetRoleName"_s);
    if (!role)
        return std::nullopt;
    return role->toString();
}

std::optional<bool> AtSpiClient::focused(const Reference &object)
{
    // An object that does not answer gives nothing, but an empty state array gives false.
    const std::optional<QVariant> states = call(object, AccessibleInterface, u"GetState"_s);
    if (!states)
        return std::nullopt;
    // The states as bits of two 32-bit words; "focused" is state 12 (AT-SPI's StateType).
    const QList<uint> words = qdbus_cast<QList<uint>>(*states);
    // Only the first word is tested, because state 12 lies within bits 0 to 31 of it; the mask is
    // 1u << 12 = 4096.
    constexpr uint Focused = 12;
    return !words.isEmpty() && (words.constFirst() & (1u << Focused)) != 0;
}

std::optional<QList<AtSpiClient::Reference>> AtSpiClient::children(const Reference &object)
{
    const std::optional<QVariant> found = call(object, AccessibleInterface, u"GetChildren"_s);
    if (!found)
        return std::nullopt;
    return qdbus_cast<QList<Reference>>(*found);
}

// The search is depth first: each child is compared on role and name before the search descends
// into it. The whole subtree of an earlier sibling is searched before any later sibling. A child
// that does not answer compares as nothing and never matches. Children are still examined at depth
// 16 and searching stops when findBelow reaches depth 17, so objects down to 17 levels below the
// start are compared.
std::optional<AtSpiClient::Reference> AtSpiClient::findBelow(const Reference &object,
                                                             const QString &roleName,
                                                             const QString &name, int depth)
{
    const std::optional<QList<Reference>> found = children(object);
    if (!found || depth > MaxDepth)
        return std::nullopt;
    for (const Reference &child : *found) {
        if (this->roleName(child) == roleName && this->name(child) == name)
            return child;
        if (const std::optional<Reference> below = findBelow(child, roleName, name, depth + 1))
            return below;
    }
    return std::nullopt;
}

// The search starts at depth 0 from the registry's root.
std::optional<AtSpiClient::Reference> AtSpiClient::find(const QString &roleName,
                                                        const QString &name)
{
    // The registry's desktop holds every program on the bus.
    return findBelow({u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/accessible/root"_s}, roleName,
                     name, 0);
}

// The service and the path are joined with one space, for use in messages.
QString toString(const AtSpiClient::Reference &object)
{
    return object.service + u' ' + object.path;
}
