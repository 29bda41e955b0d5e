#pragma once
// The iterator over the tags of a visu-body container: it hands the listed kernel objects out one by one,
// stamped with the colour, layer and feature number the part gives them, and forwards questions about their
// graphic attributes to the document's exported visual properties.

#include <memory>

#include "Host/Documents/QORDocument.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"

class QORVisuBodyIterator : public QORVisuBodyIteratorBase {
 public:
  /// An iterator over `tags` of the document's kernel objects.
  static std::unique_ptr<QORVisuBodyIteratorBase> Make(const QORHandle<QORDocument>& document,
                                                       const QORRawCollQORULONG32& tags);
  QORVisuBodyIterator(const QORHandle<QORDocument>& document, const QORRawCollQORULONG32& tags);

  QORGeometry_var Next() override;
  QORGeometry_var NextObject() override;
  const QORRawCollint& GetTags() const override { return tags_; }
  HRESULT InitVisProperties() override;
  HRESULT ResetVisProperties() override;
  HRESULT GetObjectGraphicAttributes(QORGeometry* object, std::uint32_t& layer, QORGraphicAttributeSet& attributes,
                                     int& hidden, QOR3DRep*& found, QOR3DRep*& feature) override;
  HRESULT GetTagGraphicAttributes(std::uint32_t tag, std::uint32_t& layer, QORGraphicAttributeSet& attributes,
                                  int& hidden, QOR3DRep*& found, QOR3DRep*& feature) override;
  HRESULT GetTagSceneGraphAttributes(std::uint32_t tag, int unused, int& hidden, QOR3DRep*& found,
                                     QOR3DRep*& feature) override;

 private:
  QORGeometry_var Find(std::uint32_t tag) const;
  /// Puts the part's colour, layer and feature number on the object.
  void Stamp(QORGeometry& object) const;

  std::int32_t position_ = 0;
  QORHandle<QORDocument> document_;
  QORGeoFactory_var factory_;
  QORIZviExportVisProperties_var visProperties_;
  QORRawCollint tags_;
};
