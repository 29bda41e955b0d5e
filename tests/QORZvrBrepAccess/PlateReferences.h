#pragma once
// A 100 x 50 plate, 20 thick, on the naming graph alone, and B-rep features of a kind in a feature
// container of their own, each labelled by a selector on the plate.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "tests/Naming/NamingPart.h"

class PlateReferences : public ::testing::Test {
 protected:
  void SetUp() override { container_ = QORMake<QORFeatCont>("QORFeatCont"); }
  void TearDown() override { container_->Close(); }

  QORIContainer_var Container() const { return As<QORIContainer>(container_); }

  /// A new B-rep feature of the kind whose label is the selector's.
  QORMfBRep& Reference(const char* kind, const QORReportSelect_var& selector) {
    const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kind, kind, Container());
    features_.Append(startUp->Instanciate(QORUnicodeString(kind), Container(), 0));
    QORMfBRep& brep = *dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(features_[features_.Size()]).Get());
    brep.SetSpecLabel(QORMfBRepResolve::GetSpecLabel(selector.Get(), Container()));
    return brep;
  }
  QORReportSelect_var Top() { return part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 50, 25, 20); }

  NamingPart part_;
  QORBrpScope* sketch_ = part_.Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad_ = part_.Pad(2, sketch_, 20);
  QORFeatCont_var container_;
  QORListValQORISpecObject_var features_;
};
