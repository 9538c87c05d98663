// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainCurl.h"

#include <curl/curl.h>

namespace bench {

namespace {

// libcurl may call this many times for one body, and takes any other returned count as a failed
// write that ends the transfer.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

}  // namespace

std::vector<std::string> PlainGets(const std::vector<std::string>& urls, const std::string& caFile) {
  // Sized before the loop, so the address handed to libcurl for each body stays good.
  std::vector<std::string> bodies(urls.size());
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
  for (std::size_t i = 0; i < urls.size(); ++i) {
    curl_easy_setopt(easy, CURLOPT_URL, urls[i].c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[i]);
    // Drops what arrived before a transfer broke off.
    if (curl_easy_perform(easy) != CURLE_OK) bodies[i].clear();
  }
  curl_easy_cleanup(easy);
  return bodies;
}

}  // namespace bench
