// The stream of the temporary feature container, which reads and writes nothing.

#include "Kivaform/QORPartArchi/QORTmpFeatContStream.h"

QOR_REGISTER(QORTmpFeatContStream).Kind(2).Extends("QORTmpFeatCont").Answers<QORIStream>();

HRESULT QORTmpFeatContStream::Write(std::unique_ptr<QORStreamArea>& area) {
  area = std::make_unique<QORStreamArea>(std::vector<std::uint8_t>{0});
  return S_OK;
}

HRESULT QORTmpFeatContStream::Read(const QORStreamArea*) { return S_OK; }
