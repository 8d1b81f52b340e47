-- wrk: pages of the catalogue's lists, in every order, spread over the first fifty pages.
local sorts = {"new", "plays", "likes"}
request = function()
  local path = "/api/v1/levels?sort=" .. sorts[math.random(1, #sorts)] .. "&page=" .. math.random(1, 50)
  return wrk.format("GET", path)
end
