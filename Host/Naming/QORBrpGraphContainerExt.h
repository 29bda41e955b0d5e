#pragma once
// The naming graph kept in the B-rep container of a document: made on first use, saved with the document
// together with the results its scopes name (a feature's result is its scope's body), and read back whole
// when the document opens, so that every selector resolves again without a rebuild. The factory in which
// those results are made is also the one the document's geometry container answers.

#include "Host/Documents/QORIContainerStream.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Naming/QORIBrpGraphAccess.h"

class QORBrpGraphContainerExt : public QORIBrpGraphAccess, public QORIContainerStream {
  QOR_CLASS(QORBrpGraphContainerExt);

 public:
  QORBrpGraph* GetGraph() override;
  QORGeoFactory* GetGeoFactory() override;
  void SetGeoFactory(QORGeoFactory* factory) override;
  HRESULT StreamPayload(QORStreamWriter& out) override;
  HRESULT UnstreamPayload(QORStreamReader& in) override;

  /// The graph of the B-rep container whose results the factory makes; null for a factory that no living
  /// container answers.
  static QORBrpGraph* FindGraphOfFactory(const QORGeoFactory* factory);
  /// The B-rep container whose results the factory makes; null as above.
  static QORBaseUnknown_var FindContainerOfFactory(const QORGeoFactory* factory);

 private:
  /// Tells the factory, weakly, which container it makes results for.
  void MarkFactory();

  QORBrpGraph_var graph_;
  QORGeoFactory_var factory_;
};
