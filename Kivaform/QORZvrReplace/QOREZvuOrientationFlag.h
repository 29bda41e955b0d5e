#pragma once
// The orientation flag of sketches, faces, edges and the B-rep features that stand for them: whether the
// element is used inverted where it replaces another. Not stored in the document.

#include "Kivaform/QORZvrServices/QORZvuOrientationFlagAdapter.h"

class QOREZvuOrientationFlag : public QORZvuOrientationFlagAdapter {
  QOR_CLASS(QOREZvuOrientationFlag);
};
