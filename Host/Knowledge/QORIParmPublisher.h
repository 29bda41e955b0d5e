#pragma once
// What an object shows to knowledge users: the features below it and the parameters it publishes. The
// knowledge engine lists them, adds and removes user parameters, and walks them with a visitor.

#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIVisitor.h"

class QORIParmPublisher : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIParmPublisher);

 public:
  /// Publishes a child: a parameter becomes one of the object's and is kept with it in its document; a
  /// feature joins the components that the object publishes.
  virtual void Append(const QORBaseUnknown_var& child) = 0;
  /// Takes a published child back; a parameter keeps its value but no longer belongs to the object.
  virtual void RemoveChild(const QORBaseUnknown_var& child) = 0;
  /// Appends the published features of the first level that answer the named interface (the list is not
  /// emptied first).
  virtual void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) = 0;
  /// Appends the published features of every level that answer the named interface, parents first.
  virtual void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) = 0;
  /// True when a user may add parameters to the object.
  virtual int AllowUserAppend() = 0;
  /// The container where the object's parameters are made.
  virtual QORBaseUnknown_var GetContainer() = 0;
  /// Visits the published features, then the published parameters; with `recursive` set, a published
  /// feature that is a publisher visits its own after itself. A negative visit ends the walk.
  virtual void VisitChildren(const QORIVisitor_var& visitor, int recursive) = 0;
};
using QORIParmPublisher_var = QORHandle<QORIParmPublisher>;
