#pragma once
// A viewer: it shows the objects it watches by listening to their model events, and keeps, in place of
// drawing, what it would show. Each notification that reaches it is kept (a copy), and each object that a
// notification names gets a representation record: created, shown or hidden, modified, its graphic
// properties, deleted.

#include <string>
#include <vector>

#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORViewer;
using QORViewer_var = QORHandle<QORViewer>;
/// The viewers of 3D windows are viewers.
using QOR3DViewer = QORViewer;

/// What a viewer shows of one object.
struct QORViewerRepresentation {
  QORBaseUnknown_WR object;
  QORBaseUnknown_WR father;
  int created = 0;
  int deleted = 0;
  /// How many modifications reached the representation.
  int modifications = 0;
  QORShowAttribut show = QORShowAttr;
  /// The graphic properties received.
  QORVisPropertiesValues properties;
};

class QORViewer : public QORBaseUnknown {
  QOR_CLASS(QORViewer);

 public:
  QORViewer() = default;
  explicit QORViewer(const char* viewName) : viewName_(viewName ? viewName : "") {}
  QORViewer(const QORViewer&) = delete;
  QORViewer& operator=(const QORViewer&) = delete;

  const char* GetViewName() const { return viewName_.c_str(); }
  /// Listens to an object's model events; E_NOINTERFACE when it has none.
  HRESULT Watch(QORBaseUnknown* object);
  HRESULT Unwatch(QORBaseUnknown* object);

  /// The notifications received, in order.
  const std::vector<QORNotification_var>& Received() const { return received_; }
  /// How many received notifications are of this class or derive from it (and, when given, name this object).
  int Count(const char* className, QORBaseUnknown* object = nullptr) const;
  /// The representation of an object, or null when no notification named it.
  const QORViewerRepresentation* Find(QORBaseUnknown* object) const;
  /// 1 when the object has a representation that is not deleted and is shown.
  int IsShown(QORBaseUnknown* object) const;
  void Clear();

 private:
  void Receive(QORNotification& notification);
  QORViewerRepresentation& RepresentationOf(QORBaseUnknown* object);
  std::string viewName_ = "MfDefault3DView";
  std::vector<QORNotification_var> received_;
  std::vector<QORViewerRepresentation> representations_;
};
