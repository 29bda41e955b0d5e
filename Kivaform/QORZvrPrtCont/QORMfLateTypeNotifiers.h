#pragma once
// The notifiers of constraints, knowledge parameters, mechanical features in general and B-rep face
// features: each keeps the base messages but one.

#include "Kivaform/QORZvrPrtCont/QORMechFeatNotifier.h"

/// Deleting a constraint that lies in a body redraws the body's node first.
class QORCstNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORCstNotifier);

 public:
  HRESULT IAmDeleted() override;
};

/// A modified dimension parameter is shown by its part; parameters of a clipboard show nothing.
class QORMFParameterNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORMFParameterNotifier);

 public:
  HRESULT IAmModified(int mode) override;
};

/// The notifier of every mechanical feature that has no more particular one.
class QORMechFeatAdhesionNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORMechFeatAdhesionNotifier);
};

/// A modified B-rep face feature that carries a colour shows that colour on the faces it designates.
class QORMfBRepNotifier : public QORMechFeatNotifier {
  QOR_CLASS(QORMfBRepNotifier);

 public:
  HRESULT IAmModified(int mode) override;

 private:
  /// Non-zero when the colour propagation took the modification over.
  int PropagateColor();
};
