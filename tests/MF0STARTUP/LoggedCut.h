#pragma once
// What the operations of the log tests hand over to be stored: a solid with a box taken out, as a geometry
// to store whose one operand is the solid.

#include <memory>

#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/GenericFeatures/QORZviGeometryToStore.h"
#include "Host/Runtime/QORUseHandle.h"

/// The value points at the journal of the cut, which the builder holds.
struct LoggedCut {
  std::unique_ptr<QORZviGeometryToStore> builder;
  std::unique_ptr<QORZviLogValue> value;
  QORBody_var body;
  QORRZLJournalList* journal = nullptr;
};

/// The solid with the box [x0, x1] x [y0, y1] x [z0, z0 + 20] taken out.
inline LoggedCut CutBox(QORZviLogValueFactory& factory, const QORBody_var& solid, double x0, double y0, double x1,
                        double y1, double z0) {
  const auto configuration = QORMake<QORSoftwareConfiguration>();
  QORGeoFactory* kernel = solid->GetFactory();
  QORRZLJournalList toolJournal(configuration.Get());
  QORTopData toolData(configuration.Get(), &toolJournal);
  auto face = QORPGMCreateTopFace(kernel, &toolData, QORTopProfile::Rectangle(x0, y0, x1, y1, z0));
  face->Run();
  QORBody_var profile = face->GetResult();
  auto prism = QORPGMCreateTopPrism(kernel, &toolData, profile.Get(), {0, 0, 1}, 0, 20);
  prism->Run();
  QORBody_var box = prism->GetResult();

  // The builder takes a use of its own; this one goes when the cut is made.
  const auto journal = QORUseHandle<QORRZLJournalList>::Adopt(new QORRZLJournalList(configuration.Get()));
  LoggedCut made{factory.CreateGeometryToStore(), nullptr, {}, journal.Get()};
  QORTopData data(configuration.Get(), made.journal);
  auto cut = QORPGMCreateTopDifference(kernel, &data, solid.Get(), box.Get());
  cut->Run();
  made.body = cut->GetResult();
  made.builder->SetBody(made.body);
  made.builder->SetJournal(made.journal);
  QORZviGeometryToStoreOperand* operand = nullptr;
  made.builder->CreateOperand(operand);
  operand->SetBody(solid);
  factory.CreateLogGeometryToStore(*made.builder, made.value);
  return made;
}

/// The pocket [40, 60] x [20, 30] x [10, 30] of the test pads, 100 x 50 x 20.
inline LoggedCut CutPocket(QORZviLogValueFactory& factory, const QORBody_var& solid) {
  return CutBox(factory, solid, 40, 20, 60, 30, 10);
}
