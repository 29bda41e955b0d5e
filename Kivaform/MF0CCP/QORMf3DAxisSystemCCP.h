#pragma once
// The copy, cut and paste of the axis systems of a part.
//
// An extension of the late type "AxisSystem".

#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"

/// Copies an axis system as a 3D geometrical element does, but completes each copy in its own way: the
/// part's designation stays with one axis system, the import of a pasted import is made again, the source
/// part's reference planes map onto the target part's, and the copy is placed on the element pasted onto,
/// put into its set and named.
class QORMf3DAxisSystemCCP : public QORMf3DGeometricalElementCCP {
  QOR_CLASS(QORMf3DAxisSystemCCP);

 public:
  static QORHandle<QORMf3DAxisSystemCCP> CreateItself();

  /// The status of the last framework update that ran, 0 when none did nor the feature is an axis system.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;

 private:
  /// A copy as a result: the base update, then the copy's flag cleared when the part designates another.
  int UpdateResult(QORBaseUnknown_Associations& associations, const QORFormat* format,
                   const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& pasted);
  /// The import of a pasted import made again and the reference planes mapped; errors are kept in `errors`.
  void UpdateImportAndPlanes(QORBaseUnknown_Associations& associations, const QORFormat* format,
                             const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& pasted,
                             QORMf3DGeometricalElementCCPNames::PendingError& errors);
  /// True when the import of the source was made again on its relay.
  bool RedoImport(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                  const QORISpecObject_var& pasted, bool datum,
                  QORMf3DGeometricalElementCCPNames::PendingError& errors);
  void MapReferencePlanes(QORBaseUnknown_Associations& associations, const QORISpecObject_var& source,
                          const QORISpecObject_var& targetPart);
  /// The copy in its part: cleaned after the paste, placed, designated, named and inserted.
  void CompleteInPart(QORBaseUnknown_Associations& associations, const QORFormat* format,
                      const QORListValQORBaseUnknown_var& targets, const QORISpecObject_var& pasted);
  /// The feature pasted onto, featurized when a sub-element was; `selected` tells which.
  QORISpecObject_var DestinationOf(const QORListValQORBaseUnknown_var& targets, bool& selected) const;
  /// Offers the destination to the origin of the copy, then to its first axis; a featurized destination that
  /// neither takes is removed again.
  void PlaceOn(const QORIMf3DAxisSystem_var& axisSystem, const QORISpecObject_var& destination, bool selected);
  void Designate(const QORISpecObject_var& pasted);
  void Name(QORBaseUnknown_Associations& associations, const QORFormat* format, const QORISpecObject_var& pasted);
  void Insert(QORBaseUnknown_Associations& associations, const QORISpecObject_var& pasted,
              const QORISpecObject_var& destination);
  QORISpecObject_var TargetSet(const QORISpecObject_var& source, const QORISpecObject_var& pasted,
                               const QORISpecObject_var& destination) const;
};
