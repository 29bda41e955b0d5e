#pragma once
// The frame of a document file, for tests that damage what it holds: the body between header and checksum, the
// body put back in a frame whose length and checksum are made good, and the blocks of the body by name. A
// damaged byte then reaches the reader of the section it lies in instead of the checksum's refusal.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentChecksum.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"

namespace QORTestSupport {

using Bytes = std::vector<std::uint8_t>;

/// The whole of a file, and a file made of exactly these bytes.
inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A document file: its signature, its version (two 16-bit words), the body's length (64 bits), the body, and
/// the CRC-32 of the body.
inline constexpr std::array<std::uint8_t, 8> kDocumentSignature{0x89, 'K', 'V', 'F', 'D', 'O', 'C', 0x1A};
inline constexpr std::size_t kDocumentHeaderSize = 20;
inline constexpr std::size_t kDocumentTrailerSize = 4;

namespace Detail {
inline void Put(Bytes& bytes, std::uint64_t value, int width) {
  for (int byte = 0; byte < width; ++byte) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}
}  // namespace Detail

/// The body of a document file; empty for a file too short to hold a frame.
inline Bytes DocumentBody(const Bytes& file) {
  if (file.size() < kDocumentHeaderSize + kDocumentTrailerSize) return {};
  return Bytes(file.begin() + kDocumentHeaderSize, file.end() - kDocumentTrailerSize);
}

/// A file of the current version framing `body`, with its length and checksum good.
inline Bytes Resealed(const Bytes& body) {
  Bytes file(kDocumentSignature.begin(), kDocumentSignature.end());
  Detail::Put(file, QORDocumentServices::kVersionMajor, 2);
  Detail::Put(file, QORDocumentServices::kVersionMinor, 2);
  Detail::Put(file, body.size(), 8);
  file.insert(file.end(), body.begin(), body.end());
  Detail::Put(file, QORDocumentCrc32(body.data(), body.size()), 4);
  return file;
}

/// The file's checksum made good again for the body it now holds, its length unchanged.
inline void ResealInPlace(Bytes& file) {
  const std::uint32_t crc =
      QORDocumentCrc32(file.data() + kDocumentHeaderSize, file.size() - kDocumentHeaderSize - kDocumentTrailerSize);
  for (std::size_t byte = 0; byte < kDocumentTrailerSize; ++byte)
    file[file.size() - kDocumentTrailerSize + byte] = static_cast<std::uint8_t>(crc >> (8 * byte));
}

/// Where a block of a document's body lies: its length word, and its bytes after it.
struct DocumentSection {
  std::size_t lengthAt = 0;
  std::size_t size = 0;
  std::size_t Start() const { return lengthAt + 8; }
};

/// The blocks of a body by name, walked as the document's reader walks them: each container's "<name>Content"
/// and "<name>Payload", and the "Representation" that closes the body.
inline std::map<std::string, DocumentSection> DocumentSections(const Bytes& body) {
  QORStreamReader in(body);
  std::map<std::string, DocumentSection> sections;
  const auto block = [&](const std::string& name) {
    DocumentSection section;
    section.lengthAt = body.size() - in.Remaining();
    section.size = in.ReadBlock().size();
    sections[name] = section;
  };
  for (int text = 0; text < 3; ++text) in.ReadText();  // type, identifier, version
  for (std::uint32_t container = in.ReadCount(8); container > 0; --container) {
    const std::string name = in.ReadText();
    in.ReadText();  // kind
    block(name + "Content");
    in.ReadU8();  // whether the payload is read
    block(name + "Payload");
    for (std::uint32_t flag = in.ReadCount(4); flag > 0; --flag) in.ReadText();
  }
  in.ReadU8();
  block("Representation");
  return sections;
}

/// The bytes of a named block of a body.
inline Bytes SectionBytes(const Bytes& body, const std::string& name) {
  const DocumentSection section = DocumentSections(body).at(name);
  return Bytes(body.begin() + static_cast<std::ptrdiff_t>(section.Start()),
               body.begin() + static_cast<std::ptrdiff_t>(section.Start() + section.size));
}

/// The body with a named block replaced by `bytes`, the block's length made good.
inline Bytes WithSection(const Bytes& body, const std::string& name, const Bytes& bytes) {
  const DocumentSection section = DocumentSections(body).at(name);
  Bytes changed(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(section.lengthAt));
  Detail::Put(changed, bytes.size(), 8);
  changed.insert(changed.end(), bytes.begin(), bytes.end());
  changed.insert(changed.end(), body.begin() + static_cast<std::ptrdiff_t>(section.Start() + section.size), body.end());
  return changed;
}

}  // namespace QORTestSupport
