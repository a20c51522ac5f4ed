// The layer's D-Bus object "/dde": its methods are the conversation
// messages a partner posts; each hands over to the layer's conversations.
#pragma once
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace plat::dde {

// Drops every atom and memory block (atoms.cpp).
void drop_atoms_and_blocks();

class BusObject : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "de.kuv.Dde")

 public:
  using QObject::QObject;
  // Lets the conversations answer the running call with an error.
  void refuse(const char* reason);

 public slots:
  bool Initiate(const QString& application, const QString& topic, uint& conversation, QString& server);
  void Execute(uint conversation, const QString& command);
  void Poke(uint conversation, const QString& item, const QString& data);
  void Request(uint conversation, const QString& item);
  void Ack(uint conversation, uint status, bool execute);
  void Terminate(uint conversation);
};

}  // namespace plat::dde
