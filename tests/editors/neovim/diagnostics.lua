-- kelpran --lsp in Neovim 0.7, headless: a missing FI is shown at its
-- cause with the place the WHILE was opened, and goes away once FI is
-- typed; MDIR from init_options and from kelpran.args finds the macro
-- library. Run as nvim --headless -u NONE -c 'luafile diagnostics.lua' with
-- KELPRAN and WORKSPACE (a copy of tests/editors/workspace) in the
-- environment; the exit status is the verdict.
local kelpran = os.getenv('KELPRAN')
local workspace = os.getenv('WORKSPACE')
local failures = 0

local function check(ok, what)
  if ok then
    io.stdout:write('ok: ' .. what .. '\n')
  else
    io.stdout:write('FAILED: ' .. what .. '\n')
    failures = failures + 1
  end
end

-- Opens `name` of the workspace in a buffer served by a new client with
-- `init_options`; returns the buffer, the client and a function telling how
-- many times its diagnostics were published.
local function open_with_server(name, init_options)
  vim.cmd('edit ' .. workspace .. '/' .. name)
  local buf = vim.api.nvim_get_current_buf()
  local published = 0
  local id = vim.lsp.start_client({
    name = 'kelpran',
    cmd = { kelpran, '--lsp' },
    root_dir = workspace,
    init_options = init_options,
    handlers = {
      ['textDocument/publishDiagnostics'] = function(err, result, ctx, config)
        published = published + 1
        vim.lsp.diagnostic.on_publish_diagnostics(err, result, ctx, config)
      end,
    },
  })
  vim.lsp.buf_attach_client(buf, id)
  return buf, vim.lsp.get_client_by_id(id), function() return published end
end

local function stop(client)
  client.stop()
  vim.wait(5000, function() return client.is_stopped() end, 20)
end

-- The missing FI, and the fix.
do
  local buf, client = open_with_server('PROG.CBL', nil)
  vim.wait(10000, function() return #vim.diagnostic.get(buf) > 0 end, 20)
  local found = vim.diagnostic.get(buf)
  check(#found == 1, 'one diagnostic for the missing FI')
  local d = found[1] or {}
  check(d.lnum == 11 and d.col == 7 and d.end_col == 12,
        'at EPROC on line 12: ' .. vim.inspect({ d.lnum, d.col, d.end_col }))
  check(d.message == 'End of procedure before end of structure', 'its message')
  check(d.severity == vim.diagnostic.severity.ERROR, 'an error')
  check(d.source == 'kelpran', 'from kelpran')
  local lsp = (d.user_data or {}).lsp or {}
  check(lsp.code == '0311E', 'its code: ' .. tostring(lsp.code))
  local related = (lsp.relatedInformation or {})[1] or {}
  check(related.message == 'WHILE opened here'
          and related.location.range.start.line == 8,
        'the note where the WHILE was opened')

  vim.api.nvim_buf_set_lines(buf, 11, 11, false, { '           FI' })
  vim.wait(10000, function() return #vim.diagnostic.get(buf) == 0 end, 20)
  check(#vim.diagnostic.get(buf) == 0, 'no diagnostic once FI is typed')
  stop(client)
  vim.cmd('bwipeout!')
end

-- The macro library, named by init_options and by kelpran.args.
local function macro_check(init_options, what)
  local buf, client, published = open_with_server('MACPROG.CBL', init_options)
  vim.wait(10000, function() return published() > 0 end, 20)
  check(published() > 0 and #vim.diagnostic.get(buf) == 0,
        what .. ': ' .. vim.inspect(vim.diagnostic.get(buf)))
  stop(client)
  vim.cmd('bwipeout!')
end

do
  local buf, client, published = open_with_server('MACPROG.CBL', nil)
  vim.wait(10000, function() return published() > 0 end, 20)
  local found = vim.diagnostic.get(buf)
  check(#found == 1 and found[1].message:find('cannot open HELO.DEF', 1, true),
        'without MDIR the macro is not found')
  stop(client)
  vim.cmd('bwipeout!')
end
macro_check({ kelpran = { parameters = { 'MDIR=macros' } } },
            'MDIR in init_options finds the library')
local args = io.open(workspace .. '/kelpran.args', 'w')
args:write('MDIR=macros\n')
args:close()
macro_check(nil, 'MDIR in kelpran.args finds the library')

if failures == 0 then
  vim.cmd('qa!')
else
  vim.cmd('cq!')
end
