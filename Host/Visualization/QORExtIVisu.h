#pragma once
// The base of 3D visualizations bound to a late type: it keeps the representation, knows when it is out of
// date, and applies notifications to it. A derived class says only how the representation is built. Kernel
// objects are shown by the base itself: one geometry node, drawn with the object's triangles.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORExtIVisu : public QORI3DGeoVisu {
  QOR_CLASS(QORExtIVisu);

 public:
  QORRep_var GetRep() override;
  int IsRepUpToDate() override { return rep_ && upToDate_; }
  void SetRepNotUpToDate() override { upToDate_ = false; }
  void ReceiveNotification(QORNotification& notification) override;
  QORIID GetVisuInterfaceId() override { return QORI3DGeoVisu::IID(); }

  /// How many times the representation was built.
  int GetBuildCount() const { return builds_; }
  /// The graphic properties that notifications gave the representation.
  const QORVisPropertiesValues& GetReceivedProperties() const { return properties_; }

  /// The node of one object, as the base builds it: a geometry node for a kernel geometry (numbered with
  /// its tag), a feature node for anything else (numbered with the feature's number), hidden when the
  /// object's graphic properties say so.
  static QORRep_var MakeNode(QORBaseUnknown* object);

 protected:
  /// Builds the representation of the object: in the base, its one node.
  virtual QORRep_var BuildRep();

 private:
  QORRep_var rep_;
  bool upToDate_ = false;
  int builds_ = 0;
  QORVisPropertiesValues properties_;
};
