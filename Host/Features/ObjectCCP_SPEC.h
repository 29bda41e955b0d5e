#pragma once
// The copy, cut and paste of one feature, which modeler libraries derive for their own late types.

#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORISpecObject.h"

class QORSpecObject;

/// The generic copy of a specification: a feature goes alone into what is copied or removed, its copy is an
/// instance of it with copies of its components, made in the container that the association table pairs with
/// the feature's own, and the copy's links then point at the copies of what they pointed at. What the
/// feature cannot do alone (extract, paste, remove) its container does. The feature is the extended object.
class ObjectCCP_SPEC : public QORICutAndPastable {
  QOR_CLASS(ObjectCCP_SPEC);

 public:
  /// The own format of the feature's container.
  QORListPtrQORFormat ListExtractFormats() const override;
  /// Adds the feature to `objects` when it is not there; 1.
  int BoundaryExtract(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                      const QORFormat* format) const override;
  QORBaseUnknown_var Extract(QORListValQORBaseUnknown_var& objects, const QORFormat* format) const override;
  QORListPtrQORFormat ListPasteFormats() const override;
  QORListValQORBaseUnknown_var Paste(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& targets,
                                     const QORFormat* format) override;
  /// Makes the feature's copy with its components and records every pair; a feature whose father is copied
  /// too goes with its father. 1 when the feature has its copy, 0 when the table pairs its container with
  /// none or the copy could not be made.
  int Create(QORBaseUnknown_Associations& associations, const QORFormat* format) override;
  /// The feature is a copy: its links to sources of the table point at their copies. Running it again changes
  /// nothing. 1.
  int Update(QORBaseUnknown_Associations& associations, const QORFormat* format,
             const QORListValQORBaseUnknown_var& targets) override;
  /// None: the feature modeler links no copies.
  QORListPtrQORFormat ListLinkFormats() const override;
  int Link(QORListValQORBaseUnknown_var& objects, const QORFormat* format) override;
  QORListPtrQORFormat ListRemoveFormats() const override;
  /// Adds the feature to `objects` when it is not there; 1.
  int BoundaryRemove(QORListValQORBaseUnknown_var& objects, const QORListValQORBaseUnknown_var& already,
                     const QORFormat* format) const override;
  int Remove(QORListValQORBaseUnknown_var& objects, const QORFormat* format) override;

 protected:
  /// The feature served; null when the extended object is no feature.
  QORISpecObject_var GetFeature() const;
  /// The feature's container as it answers cut and paste; null when it has none.
  QORICutAndPastable_var ContainerCCP() const;
};
