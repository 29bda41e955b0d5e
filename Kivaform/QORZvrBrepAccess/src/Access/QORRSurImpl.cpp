// The access object of a face: its alias and its faces.

#include "Kivaform/QORZvrBrepAccess/QORRSurImpl.h"

#include "Kivaform/QORZvrBrepAccess/QORBRepAccessKindAlias.h"

void QORRSurImpl::GetFaces(QORList<QORHandle<QORFace>>& faces) {
  for (const QORCell_var& cell : GetBRepCells())
    if (auto* face = dynamic_cast<QORFace*>(cell.Get())) faces.Append(QORHandle<QORFace>(face));
}

QORUnicodeString QORRSurImpl::GetAlias() { return QORBRepAccessKindAlias(*this, "FeatureRSUR", true); }
