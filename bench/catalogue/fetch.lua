-- wrk: levels fetched by id, spread over all of them (LEVELS in the environment).
local levels = tonumber(os.getenv("LEVELS") or "100000")
request = function()
  return wrk.format("GET", "/api/v1/levels/" .. math.random(1, levels))
end
