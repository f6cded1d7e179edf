#pragma once
// Texts inside web addresses: the form-URL encoder, percent-encoding of query
// names and values, and the query-string reader.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::http {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

// Space as "+"; letters, digits and "-", "_", ".", "!", "*", "(", ")" unchanged;
// every other byte as "%" and two upper-case hexadecimal digits.
std::string FormUrlEncode(std::string_view text);
// "%41" becomes "A" and "+" a space; a "%" without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

// "name=value" pairs separated by "&", with an optional leading "?", in order;
// names and values decoded. A pair without "=" is a name with an empty value.
QueryPairs ParseQueryString(std::string_view query);
// The value of the first pair of that name, or nothing when there is none.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);
// "?" and the pairs joined by "&", each name and value form-URL-encoded, so
// no value can add a pair or end the query; "" for no pairs.
std::string BuildQuery(const QueryPairs& pairs);

}  // namespace engine::http
