#pragma once
// The procedural view of a workbench shape feature: the library's own, which puts a shape feature into its
// body's feature list and chain of shapes, takes it out of them and moves it inside them.

#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfShape/QORMfProcViewImpl.h"

namespace Workbench {

class WbProceduralView : public QORMfProcViewImpl, public QORIPrtProceduralView {
  QOR_CLASS(WbProceduralView);

 public:
  void Reorder(const QORISpecObject_var& destination) override { QORMfProcViewImpl::Reorder(destination); }
  void GetLimitPositionsForReorder(QORListValQORISpecObject_var& limits) override {
    QORMfProcViewImpl::GetLimitPositionsForReorder(limits);
  }
  void ExtractFromProceduralView() override { QORMfProcViewImpl::ExtractFromProceduralView(); }
  void InsertInProceduralView(const QORISpecObject_var& destination) override {
    QORMfProcViewImpl::InsertInProceduralView(destination);
  }
};

}  // namespace Workbench
