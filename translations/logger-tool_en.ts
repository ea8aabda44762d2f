<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>accounts::AlarmSigning</name>
    <message>
        <source>%1 may not acknowledge alarms</source>
        <translation>%1 may not acknowledge alarms</translation>
    </message>
    <message>
        <source>%1 may not sign</source>
        <translation>%1 may not sign</translation>
    </message>
    <message>
        <source>a signature needs a login</source>
        <translation>a signature needs a login</translation>
    </message>
</context>
<context>
    <name>accounts::LoginSettings</name>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not &quot;name = number&quot;</source>
        <translation>%1: &quot;%2&quot; is not &quot;name = number&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a setting (idle-minutes, failures-to-lock, lock-minutes)</source>
        <translation>%1: &quot;%2&quot; is not a setting (idle-minutes, failures-to-lock, lock-minutes)</translation>
    </message>
    <message>
        <source>%1: %2 = %3 is outside %4..%5</source>
        <translation>%1: %2 = %3 is outside %4..%5</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>accounts::LoginSettingsChange</name>
    <message>
        <source>%1 %2 is outside %3..%4</source>
        <translation>%1 %2 is outside %3..%4</translation>
    </message>
    <message>
        <source>only an administrator changes the login settings</source>
        <translation>only an administrator changes the login settings</translation>
    </message>
</context>
<context>
    <name>accounts::ReportSigning</name>
    <message>
        <source>%1 may not sign</source>
        <translation>%1 may not sign</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>no report export in %1 recorded these bytes (sha256 %2): the file was changed after it was written, or not written there</source>
        <translation>no report export in %1 recorded these bytes (sha256 %2): the file was changed after it was written, or not written there</translation>
    </message>
</context>
<context>
    <name>accounts::WindowLogin</name>
    <message>
        <source>无法核对登录：%1</source>
        <translation>The login cannot be checked: %1</translation>
    </message>
    <message>
        <source>账户已锁定，至 %1 解除。</source>
        <translation>The account is locked until %1.</translation>
    </message>
    <message>
        <source>用户名或密码错误；账户已锁定，至 %1 解除。</source>
        <translation>The name or password is wrong; the account is now locked until %1.</translation>
    </message>
    <message>
        <source>用户名或密码错误，或账户已停用。</source>
        <translation>The name or password is wrong, or the account is disabled.</translation>
    </message>
    <message>
        <source>操作员</source>
        <translation>operator</translation>
    </message>
    <message>
        <source>审核员</source>
        <translation>reviewer</translation>
    </message>
    <message>
        <source>管理员</source>
        <translation>administrator</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>read</translation>
    </message>
    <message>
        <source>下载记录</source>
        <translation>download records</translation>
    </message>
    <message>
        <source>写入记录仪</source>
        <translation>write to the logger</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>Electronic signature</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>Acknowledge alarm</translation>
    </message>
    <message>
        <source>修改限值</source>
        <translation>change limits</translation>
    </message>
    <message>
        <source>修改校准</source>
        <translation>change calibrations</translation>
    </message>
    <message>
        <source>管理账户</source>
        <translation>manage accounts</translation>
    </message>
    <message>
        <source>无法在程序文件夹中记下账户已启用（%1）：存档无法连接时将无法核对登录。</source>
        <translation>The program folder cannot note that accounts are on (%1): while the archive cannot be reached, logins cannot be checked.</translation>
    </message>
    <message>
        <source>本机的存档已启用账户，但存档现在无法连接（%1），无法核对登录：在存档可以连接并登录之前，不会记录、下载或写入记录仪。</source>
        <translation>This installation&apos;s archive has accounts, but it cannot be reached now (%1), so no login can be checked: nothing is recorded, downloaded or written to the logger until the archive is reached and a login is made.</translation>
    </message>
    <message>
        <source>本存档已启用账户，请登录。</source>
        <translation>The archive has accounts: please log in.</translation>
    </message>
    <message>
        <source>请先登录，再%1。</source>
        <translation>Log in first to %1.</translation>
    </message>
    <message>
        <source>账户 %1（%2）无权%3。</source>
        <translation>The account %1 (%2) may not %3.</translation>
    </message>
    <message>
        <source>请先登录。</source>
        <translation>Log in first.</translation>
    </message>
    <message>
        <source>无法核对密码：%1</source>
        <translation>The password cannot be checked: %1</translation>
    </message>
    <message>
        <source>%1 分钟无操作，已退出登录，请重新登录。</source>
        <translation>Logged out after %1 minutes without use; please log in again.</translation>
    </message>
</context>
<context>
    <name>analysis</name>
    <message>
        <source> 至 </source>
        <translation> to </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>记录覆盖率：</source>
        <translation>Record coverage: </translation>
    </message>
    <message>
        <source>（按记录仪的记录间隔计）</source>
        <translation> (by the logger&apos;s record interval)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>范围开始处缺失：</source>
        <translation>Missing at the start of the range: </translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>范围末尾缺失：</source>
        <translation>Missing at the end of the range: </translation>
    </message>
    <message>
        <source>范围内记录间断：</source>
        <translation>Gaps in the range: </translation>
    </message>
    <message>
        <source>%1 处，共 %2</source>
        <translation>%1, %2 in all</translation>
    </message>
    <message>
        <source>本范围内没有记录</source>
        <translation>No records in this range</translation>
    </message>
    <message>
        <source>%1天 %2</source>
        <translation>%1 d %2</translation>
    </message>
</context>
<context>
    <name>analysis_page</name>
    <message>
        <source>无法打开或创建</source>
        <translation>cannot be opened or created</translation>
    </message>
    <message>
        <source>存档或其文件夹只读，无法写入</source>
        <translation>is read-only (the archive or its folder) and cannot be written</translation>
    </message>
    <message>
        <source>磁盘已满，无法写入</source>
        <translation>cannot be written: the disk is full</translation>
    </message>
    <message>
        <source>另一个程序正在使用，存档被锁定</source>
        <translation>is locked: another program is using it</translation>
    </message>
    <message>
        <source>不是可读的存档，也无法改名保留</source>
        <translation>is not a readable archive and could not be renamed to keep it</translation>
    </message>
    <message>
        <source>由更新版本的程序建立，保持原样未改动</source>
        <translation>was made by a newer version of the program and was left as it is</translation>
    </message>
    <message>
        <source>不接受所给的数据</source>
        <translation>does not accept the data given</translation>
    </message>
    <message>
        <source>此版本无法访问这种地址</source>
        <translation>is at an address this version cannot reach</translation>
    </message>
    <message>
        <source>所在的服务器无法连接或拒绝了连接</source>
        <translation>is on a server that cannot be reached or refused the connection</translation>
    </message>
    <message>
        <source>数据库出错</source>
        <translation>had a database error</translation>
    </message>
    <message>
        <source>
（%1）</source>
        <translation>
(%1)</translation>
    </message>
    <message>
        <source>记录存档 %1 不是可读的存档，已改名保留为 %2，并新建了一个存档。</source>
        <translation>The archive %1 is not a readable archive; it was kept as %2 and a new archive was made.</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。记录未存入存档；下载、处理数据、记录文件和导出照常进行。</source>
        <translation>The archive %1 %2. The records were not stored in the archive; downloads, decoding, record files and exports carry on as usual.</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。这次下载的记录已存入本机 %3 的待发送区（共 %4 次下载），下次合并或执行 logger-tool archive sync 时发送到服务器；下载、处理数据、记录文件和导出照常进行。</source>
        <translation>The archive %1 %2. This download&apos;s records were kept in the local outbox %3 (%4 downloads in all) and go to the server at the next merge or logger-tool archive sync; downloads, decoding, record files and exports carry on as usual.</translation>
    </message>
    <message>
        <source>%1：记录存档 %2 %3。</source>
        <translation>%1: the archive %2 %3.</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。审计记录未存入存档；对记录仪的写入和读取照常进行。</source>
        <translation>The archive %1 %2. The audit entry was not stored in the archive; writing to and reading from the logger carry on as usual.</translation>
    </message>
    <message>
        <source>记录存档 %1 %2。审计记录已存入本机 %3 的待发送区（共 %4 条），下次合并、执行 logger-tool archive sync 或下一条审计记录送达服务器时发送；对记录仪的写入和读取照常进行。</source>
        <translation>The archive %1 %2. The audit entry was kept in the local outbox %3 (%4 entries in all) and goes to the server at the next merge, logger-tool archive sync or the next audit entry that reaches it; writing to and reading from the logger carry on as usual.</translation>
    </message>
    <message>
        <source>（校准已过期）</source>
        <translation> (calibration expired)</translation>
    </message>
    <message>
        <source>（校准本范围内到期）</source>
        <translation> (calibration due within the range)</translation>
    </message>
    <message>
        <source>（未校准）</source>
        <translation> (not calibrated)</translation>
    </message>
    <message>
        <source>%1：没有校准记录</source>
        <translation>%1: no calibration record</translation>
    </message>
    <message>
        <source>%1：证书 %2，校准 %3，到期 %4，%5（%6）</source>
        <translation>%1: certificate %2, calibrated %3, due %4, %5 (%6)</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>Sensor serial no.</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>Calibrated on</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>Due on</translation>
    </message>
    <message>
        <source>校准证书</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>校准点 (标准/读数)</source>
        <translation>Points (reference/reading)</translation>
    </message>
    <message>
        <source>录入</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>与其审计记录不符，不用于修正</source>
        <translation>does not match its audit entry; not used for correction</translation>
    </message>
    <message>
        <source>校准记录未保存：</source>
        <translation>Calibration not saved: </translation>
    </message>
    <message>
        <source>%1 未导入，有 %2 行不符：
%3</source>
        <translation>%1 not imported; %2 lines do not fit:
%3</translation>
    </message>
    <message>
        <source>%1：导入了 %2 条，其后出错：%3</source>
        <translation>%1: %2 imported, then an error: %3</translation>
    </message>
    <message>
        <source>%1：读到 %2 条校准记录，新增 %3 条，已有 %4 条</source>
        <translation>%1: %2 calibrations read, %3 new, %4 already there</translation>
    </message>
    <message>
        <source>哈希链：尚未校验</source>
        <translation>Hash chain: not checked yet</translation>
    </message>
    <message>
        <source>哈希链：正在校验…</source>
        <translation>Hash chain: checking…</translation>
    </message>
    <message>
        <source>哈希链完好：还没有链节</source>
        <translation>Hash chain intact: no links yet</translation>
    </message>
    <message>
        <source>哈希链完好：%1 链节，链头 %2</source>
        <translation>Hash chain intact: %1 links, head %2</translation>
    </message>
    <message>
        <source>（%1 条记录存入于哈希链之前，不在其保护内）</source>
        <translation> (%1 records stored before the chain began are not covered by it)</translation>
    </message>
    <message>
        <source>哈希链断裂：%1</source>
        <translation>Hash chain broken: %1</translation>
    </message>
    <message>
        <source>（另有 %1 处不符）</source>
        <translation> (%1 more mismatches)</translation>
    </message>
    <message>
        <source>%1 个链节，链头摘要 SHA-256：%2</source>
        <translation>%1 links, head digest SHA-256: %2</translation>
    </message>
    <message>
        <source>哈希链未能校验</source>
        <translation>The hash chain could not be checked</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>最后一次合并</source>
        <translation>Last merge</translation>
    </message>
    <message>
        <source>最近24小时</source>
        <translation>Last 24 hours</translation>
    </message>
    <message>
        <source>最近7天</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>最近30天</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>无传感器</source>
        <translation>no sensor</translation>
    </message>
    <message>
        <source>未确认</source>
        <translation>unconfirmed</translation>
    </message>
    <message>
        <source>通道%1 %2</source>
        <translation>ch%1 %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>通道 %1 位置 %2：%3，%4%5</source>
        <translation>Channel %1 position %2: %3, %4%5</translation>
    </message>
    <message>
        <source>见于 %1</source>
        <translation>seen %1</translation>
    </message>
    <message>
        <source>见于 %1 至 %2</source>
        <translation>seen %1 to %2</translation>
    </message>
    <message>
        <source>（仅写入，未读回）</source>
        <translation> (written only, not read back)</translation>
    </message>
    <message>
        <source>%1：存档中没有该测点的传感器序列号</source>
        <translation>%1: the archive has no sensor serial number for this point</translation>
    </message>
    <message>
        <source>%1：范围之前和之后没有都读过序列号表，所示序列号未经确认</source>
        <translation>%1: the serial table was not read both before and after the range; the serial shown is not confirmed</translation>
    </message>
    <message>
        <source>范围内更换过传感器</source>
        <translation>A sensor was changed within the range</translation>
    </message>
    <message>
        <source>测点 %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>测点 %1 换为 %2（通道 %3 位置 %4，原为 %5），首次见于 %6</source>
        <translation>Point %1 changed to %2 (channel %3 position %4, was %5), first seen %6</translation>
    </message>
    <message>
        <source>，设置未保存。</source>
        <translation>; settings not saved.</translation>
    </message>
    <message>
        <source>%1的名称或单位超过 %2 个字符</source>
        <translation>The name or unit of %1 is longer than %2 characters</translation>
    </message>
    <message>
        <source>%1的%2“%3”不是 ±100000 以内的数字</source>
        <translation>%2 &quot;%3&quot; of %1 is not a number within ±100000</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Low limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>High limit</translation>
    </message>
    <message>
        <source>%1的下限高于上限</source>
        <translation>The low limit of %1 is above its high limit</translation>
    </message>
    <message>
        <source>%1的报警延时“%2”不是不小于零的分钟数</source>
        <translation>The alarm delay &quot;%2&quot; of %1 is not a number of minutes of zero or more</translation>
    </message>
    <message>
        <source>“ΔH/R”中的“%1”不是大于零的开尔文数，统计未更新。</source>
        <translation>&quot;%1&quot; in &quot;ΔH/R&quot; is not a number of kelvin above zero; the statistics were not updated.</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>首条</source>
        <translation>First</translation>
    </message>
    <message>
        <source>末条</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最小值时间</source>
        <translation>Min at</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>最大值时间</source>
        <translation>Max at</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>标准差</source>
        <translation>Std dev</translation>
    </message>
    <message>
        <source>超限次数</source>
        <translation>Excursions</translation>
    </message>
    <message>
        <source>报警次数</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>超限总时长</source>
        <translation>Time out of limits</translation>
    </message>
    <message>
        <source>最长超限</source>
        <translation>Longest excursion</translation>
    </message>
    <message>
        <source>测点 %1的%2“%3”不是 0 到 %4 之间、最多一位小数的数字，设置未保存。</source>
        <translation>Point %1: %2 “%3” is not a number from 0 to %4 with one decimal at most; the setting was not saved.</translation>
    </message>
    <message>
        <source>回差</source>
        <translation>hysteresis</translation>
    </message>
    <message>
        <source>预警带</source>
        <translation>warning band</translation>
    </message>
    <message>
        <source>测点 %1的回差和预警带未保存</source>
        <translation>The hysteresis and warning band of point %1 were not saved</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>--program-folder names no folder</source>
        <translation>--program-folder names no folder</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>%1 does not match the digest it was queued with: it was changed in the outbox; nothing was sent, and it keeps waiting there</source>
        <translation>%1 does not match the digest it was queued with: it was changed in the outbox; nothing was sent, and it keeps waiting there</translation>
    </message>
    <message>
        <source>download %1 (batch %2)</source>
        <translation>download %1 (batch %2)</translation>
    </message>
    <message>
        <source>entry %1 (key %2)</source>
        <translation>entry %1 (key %2)</translation>
    </message>
    <message>
        <source>%1 loggers at a station outside 1..%2 (first: %3)</source>
        <translation>%1 loggers at a station outside 1..%2 (first: %3)</translation>
    </message>
    <message>
        <source>%1 loggers with a control character in a site, name, caption or unit, or a point outside 1..%2 (first: %3)</source>
        <translation>%1 loggers with a control character in a site, name, caption or unit, or a point outside 1..%2 (first: %3)</translation>
    </message>
    <message>
        <source>records with value bytes of odd length or none</source>
        <translation>records with value bytes of odd length or none</translation>
    </message>
    <message>
        <source>records whose values do not match their point count</source>
        <translation>records whose values do not match their point count</translation>
    </message>
    <message>
        <source>records whose stamp is no date of the logger&apos;s clock (2000..2099)</source>
        <translation>records whose stamp is no date of the logger&apos;s clock (2000..2099)</translation>
    </message>
    <message>
        <source>%1 %2 (first: station %3, site &quot;%4&quot;, stamp %5)</source>
        <translation>%1 %2 (first: station %3, site &quot;%4&quot;, stamp %5)</translation>
    </message>
    <message>
        <source>no logger %1 in the archive</source>
        <translation>no logger %1 in the archive</translation>
    </message>
    <message>
        <source>signature %1 (%2 of %3 %4): its audit entry %5 is gone</source>
        <translation>signature %1 (%2 of %3 %4): its audit entry %5 is gone</translation>
    </message>
    <message>
        <source>signature %1 does not match its audit entry %2</source>
        <translation>signature %1 does not match its audit entry %2</translation>
    </message>
    <message>
        <source>signature %1: the chain head it names is not the link before it</source>
        <translation>signature %1: the chain head it names is not the link before it</translation>
    </message>
    <message>
        <source>signature %1: the digest of %2 %3 is not the one its entry %4 recorded</source>
        <translation>signature %1: the digest of %2 %3 is not the one its entry %4 recorded</translation>
    </message>
    <message>
        <source>audit entry %1 is a signature the archive no longer holds</source>
        <translation>audit entry %1 is a signature the archive no longer holds</translation>
    </message>
    <message>
        <source>merge %1</source>
        <translation>merge %1</translation>
    </message>
    <message>
        <source>audit entry %1</source>
        <translation>audit entry %1</translation>
    </message>
    <message>
        <source>serial event %1</source>
        <translation>serial event %1</translation>
    </message>
    <message>
        <source>the record of what the archive held when the chain began is gone</source>
        <translation>the record of what the archive held when the chain began is gone</translation>
    </message>
    <message>
        <source>link %1 (%2)</source>
        <translation>link %1 (%2)</translation>
    </message>
    <message>
        <source>%1 does not begin the chain: an entry before it was removed or moved</source>
        <translation>%1 does not begin the chain: an entry before it was removed or moved</translation>
    </message>
    <message>
        <source>%1 does not follow link %2: an entry between them was removed or moved</source>
        <translation>%1 does not follow link %2: an entry between them was removed or moved</translation>
    </message>
    <message>
        <source>%1 names no kind of entry the chain holds</source>
        <translation>%1 names no kind of entry the chain holds</translation>
    </message>
    <message>
        <source>%1: the entry is gone</source>
        <translation>%1: the entry is gone</translation>
    </message>
    <message>
        <source>%1: its content is not what its digest was made of</source>
        <translation>%1: its content is not what its digest was made of</translation>
    </message>
    <message>
        <source>%1 is in no link of the chain</source>
        <translation>%1 is in no link of the chain</translation>
    </message>
    <message>
        <source>%1 records name merge %2, which is not in the chain</source>
        <translation>%1 records name merge %2, which is not in the chain</translation>
    </message>
    <message>
        <source>merge %1 added %2 records, the archive holds %3 of them</source>
        <translation>merge %1 added %2 records, the archive holds %3 of them</translation>
    </message>
    <message>
        <source>%1 records belong to no merge; the archive held %2 such records when the chain began</source>
        <translation>%1 records belong to no merge; the archive held %2 such records when the chain began</translation>
    </message>
    <message>
        <source>the setting of %1 of logger %2 is %3, not what audit entry %4 set: %5</source>
        <translation>the setting of %1 of logger %2 is %3, not what audit entry %4 set: %5</translation>
    </message>
    <message>
        <source>the setting of %1 of logger %2 is gone; audit entry %3 set: %4</source>
        <translation>the setting of %1 of logger %2 is gone; audit entry %3 set: %4</translation>
    </message>
    <message>
        <source>%1 does not begin from the chain&apos;s origin: the record of what the archive held when the chain began (%2 merges, %3 records) was changed</source>
        <translation>%1 does not begin from the chain&apos;s origin: the record of what the archive held when the chain began (%2 merges, %3 records) was changed</translation>
    </message>
    <message>
        <source>no space left on the server&apos;s disk, nothing was written</source>
        <translation>no space left on the server&apos;s disk, nothing was written</translation>
    </message>
    <message>
        <source>no space left on the disk, nothing was written</source>
        <translation>no space left on the disk, nothing was written</translation>
    </message>
</context>
<context>
    <name>audit</name>
    <message>
        <source>站号 %1 的记录</source>
        <translation>records of station %1</translation>
    </message>
    <message>
        <source>新增 %1，已有 %2，跳过 %3</source>
        <translation>%1 new, %2 already there, %3 skipped</translation>
    </message>
    <message>
        <source>%1 条记录未存入</source>
        <translation>%1 records left out</translation>
    </message>
    <message>
        <source>合并 %1</source>
        <translation>merge %1</translation>
    </message>
    <message>
        <source>合并 %1，记录 %2 .. %3</source>
        <translation>merge %1, records %2 .. %3</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>站号 %1 的报告，%2 .. %3</source>
        <translation>report of station %1, %2 .. %3</translation>
    </message>
    <message>
        <source>编制：%1（%2）；审核：%3（%4）</source>
        <translation>prepared by: %1 (%2); reviewed by: %3 (%4)</translation>
    </message>
    <message>
        <source>站点“%2”站号 %1 的记录</source>
        <translation>records of station %1 of site &quot;%2&quot;</translation>
    </message>
    <message>
        <source>读取 %1，新增 %2，已有 %3</source>
        <translation>%1 read, %2 new, %3 already there</translation>
    </message>
    <message>
        <source>未导入任何记录</source>
        <translation>nothing imported</translation>
    </message>
    <message>
        <source>来自 %1（其数据链为空）</source>
        <translation>from %1 (its chain empty)</translation>
    </message>
    <message>
        <source>来自 %1（其数据链完整，%2 个链节，链头 %3）</source>
        <translation>from %1 (its chain intact, %2 links, head %3)</translation>
    </message>
    <message>
        <source>来自 %1（其数据链完整，%2 个链节，链头 %3，%4 条记录存入于其数据链之前）</source>
        <translation>from %1 (its chain intact, %2 links, head %3, %4 records stored before its chain began)</translation>
    </message>
    <message>
        <source>%1 次合并</source>
        <translation>%1 merges</translation>
    </message>
    <message>
        <source>采用其名称“%1”</source>
        <translation>its name &quot;%1&quot; taken</translation>
    </message>
    <message>
        <source>采用 %1 项测点设置</source>
        <translation>%1 point settings taken</translation>
    </message>
    <message>
        <source>采用 %1 个序列号事件，%2 个已有</source>
        <translation>%1 serial events taken, %2 already there</translation>
    </message>
    <message>
        <source>%1；中止前已读取 %2 条记录</source>
        <translation>%1; %2 records read before it stopped</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>calibration</name>
    <message>
        <source>未校准</source>
        <translation>not calibrated</translation>
    </message>
    <message>
        <source>有效</source>
        <translation>valid</translation>
    </message>
    <message>
        <source>本范围内到期</source>
        <translation>due in this range</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>overdue</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>nothing imported: %1 holds what no download could make: %2</source>
        <translation>nothing imported: %1 holds what no download could make: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>unknown option --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 is given twice</translation>
    </message>
    <message>
        <source>--%1 needs a value: --%1 %2</source>
        <translation>--%1 needs a value: --%1 %2</translation>
    </message>
    <message>
        <source>--%1 takes no value</source>
        <translation>--%1 takes no value</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; logger-tool --help lists the commands</source>
        <translation>unknown command &quot;%1&quot;; logger-tool --help lists the commands</translation>
    </message>
    <message>
        <source>%1 does not take --%2</source>
        <translation>%1 does not take --%2</translation>
    </message>
    <message>
        <source>%1 takes no argument &quot;%2&quot;</source>
        <translation>%1 takes no argument &quot;%2&quot;</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>%1 (computer %2, drift %3 s)</source>
        <translation>%1 (computer %2, drift %3 s)</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>records</source>
        <translation>records</translation>
    </message>
    <message>
        <source>pointer</source>
        <translation>pointer</translation>
    </message>
    <message>
        <source>blocks</source>
        <translation>blocks</translation>
    </message>
    <message>
        <source>station %1
</source>
        <translation>station %1
</translation>
    </message>
    <message>
        <source>ITEM</source>
        <translation>ITEM</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTER</translation>
    </message>
    <message>
        <source>PARAMETER</source>
        <translation>PARAMETER</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STATION</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>BEFORE</source>
        <translation>BEFORE</translation>
    </message>
    <message>
        <source>WRITTEN</source>
        <translation>WRITTEN</translation>
    </message>
    <message>
        <source>READ BACK</source>
        <translation>READ BACK</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SET</translation>
    </message>
    <message>
        <source>report: each report written is recorded in the audit trail of %1, and %2; run it as %3 (archive export, stats, sensors and verify only read). Nothing was written</source>
        <translation>report: each report written is recorded in the audit trail of %1, and %2; run it as %3 (archive export, stats, sensors and verify only read). Nothing was written</translation>
    </message>
    <message>
        <source>this role may only read it</source>
        <translation>this role may only read it</translation>
    </message>
    <message>
        <source>it or its folder may only be read</source>
        <translation>it or its folder may only be read</translation>
    </message>
    <message>
        <source>a role that may also write there</source>
        <translation>a role that may also write there</translation>
    </message>
    <message>
        <source>a user who may write it</source>
        <translation>a user who may write it</translation>
    </message>
    <message>
        <source>%1 needs a subcommand; logger-tool %1 --help lists them</source>
        <translation>%1 needs a subcommand; logger-tool %1 --help lists them</translation>
    </message>
    <message>
        <source>no command given; logger-tool --help lists the commands</source>
        <translation>no command given; logger-tool --help lists the commands</translation>
    </message>
    <message>
        <source>%1. Nothing was sent.</source>
        <translation>%1. Nothing was sent.</translation>
    </message>
    <message>
        <source>station %1: %2 went away</source>
        <translation>station %1: %2 went away</translation>
    </message>
    <message>
        <source>%1 went away; the stations after it were not asked</source>
        <translation>%1 went away; the stations after it were not asked</translation>
    </message>
    <message>
        <source>stopped before the end</source>
        <translation>stopped before the end</translation>
    </message>
    <message>
        <source>station %1: %2</source>
        <translation>station %1: %2</translation>
    </message>
    <message>
        <source>%1 point settings were set before their changes were audited and are not covered by the chain
</source>
        <translation>%1 point settings were set before their changes were audited and are not covered by the chain
</translation>
    </message>
    <message>
        <source>MQTT %1:%2: %3 values published, %4 acknowledged, %5 dropped%6</source>
        <translation>MQTT %1:%2: %3 values published, %4 acknowledged, %5 dropped%6</translation>
    </message>
</context>
<context>
    <name>cli::AlarmAck</name>
    <message>
        <source>--sign: the archive %1 has no accounts to sign with</source>
        <translation>--sign: the archive %1 has no accounts to sign with</translation>
    </message>
    <message>
        <source>alarm %1 is acknowledged, but its signature could not be kept: %2</source>
        <translation>alarm %1 is acknowledged, but its signature could not be kept: %2</translation>
    </message>
    <message>
        <source>signed by %1 (%2) at %3: %4
</source>
        <translation>signed by %1 (%2) at %3: %4
</translation>
    </message>
</context>
<context>
    <name>cli::AlarmOptions</name>
    <message>
        <source>--sign %1: the meaning is one of %2</source>
        <translation>--sign %1: the meaning is one of %2</translation>
    </message>
</context>
<context>
    <name>cli::LoginSettings</name>
    <message>
        <source>--%1 %2: a whole number from %3 to %4</source>
        <translation>--%1 %2: a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>%1: %2 (the default holds)</source>
        <translation>%1: %2 (the default holds)</translation>
    </message>
</context>
<context>
    <name>cli::Monitor</name>
    <message>
        <source>the monitor&apos;s login cannot be checked: %1</source>
        <translation>the monitor&apos;s login cannot be checked: %1</translation>
    </message>
    <message>
        <source>the accounts of %1 cannot be read: %2</source>
        <translation>the accounts of %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1: monitor/account %2: the archive %3 has no accounts; leave it out</source>
        <translation>%1: monitor/account %2: the archive %3 has no accounts; leave it out</translation>
    </message>
    <message>
        <source>the archive %1 has accounts: name the monitor&apos;s account in %2 (monitor/account and monitor/password_file); nothing was started</source>
        <translation>the archive %1 has accounts: name the monitor&apos;s account in %2 (monitor/account and monitor/password_file); nothing was started</translation>
    </message>
    <message>
        <source>monitor/account %1: %2; nothing was started</source>
        <translation>monitor/account %1: %2; nothing was started</translation>
    </message>
    <message>
        <source>monitor/account %1 (%2) may not %3</source>
        <translation>monitor/account %1 (%2) may not %3</translation>
    </message>
</context>
<context>
    <name>cli::Options</name>
    <message>
        <source>report sign: FILE needs the report&apos;s file</source>
        <translation>report sign: FILE needs the report&apos;s file</translation>
    </message>
    <message>
        <source>--meaning %1: the meaning is one of %2</source>
        <translation>--meaning %1: the meaning is one of %2</translation>
    </message>
</context>
<context>
    <name>cli::ReportSign</name>
    <message>
        <source>report sign: the archive %1 has no accounts to sign with</source>
        <translation>report sign: the archive %1 has no accounts to sign with</translation>
    </message>
    <message>
        <source>%1: no report export in %2 recorded these bytes: the file was changed after it was written, or not written there</source>
        <translation>%1: no report export in %2 recorded these bytes: the file was changed after it was written, or not written there</translation>
    </message>
    <message>
        <source>%1 signed by %2 (%3) at %4: %5
</source>
        <translation>%1 signed by %2 (%3) at %4: %5
</translation>
    </message>
</context>
<context>
    <name>cli::Session</name>
    <message>
        <source>the archive&apos;s accounts cannot be checked (%1), and %2 notes that this installation has accounts: nothing is done without a login</source>
        <translation>the archive&apos;s accounts cannot be checked (%1), and %2 notes that this installation has accounts: nothing is done without a login</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2): while the archive cannot be reached, its accounts will not be known</source>
        <translation>%1 cannot be written (%2): while the archive cannot be reached, its accounts will not be known</translation>
    </message>
</context>
<context>
    <name>config</name>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>weekday</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>%1 到 %2 之间的一到两位数字</source>
        <translation>one or two digits from %1 to %2</translation>
    </message>
    <message>
        <source>时间“%1”框是空的，应填%2。命令未发送。</source>
        <translation>The time box &quot;%1&quot; is empty; enter %2. The command was not sent.</translation>
    </message>
    <message>
        <source>时间“%1”</source>
        <translation>time &quot;%1&quot;</translation>
    </message>
    <message>
        <source>日期 %1 年 %2 月 %3 日不存在。命令未发送。</source>
        <translation>The date %1-%2-%3 does not exist. The command was not sent.</translation>
    </message>
    <message>
        <source>将地址</source>
        <translation>Change address</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>to</translation>
    </message>
    <message>
        <source>记录时间间隔</source>
        <translation>Record interval</translation>
    </message>
    <message>
        <source>缩放系数 %1</source>
        <translation>Scale factor %1</translation>
    </message>
</context>
<context>
    <name>decoding</name>
    <message>
        <source>正在处理</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>数据源为空，请先读取记录仪数据!</source>
        <translation>The raw data is empty; read the logger&apos;s data first!</translation>
    </message>
    <message>
        <source>EXCEL已打开</source>
        <translation>Excel is open</translation>
    </message>
    <message>
        <source>共%1条</source>
        <translation>%1 in all</translation>
    </message>
    <message>
        <source>“条数”中的“%1”不是数字，EXCEL数据表未生成。</source>
        <translation>&quot;%1&quot; in &quot;Records&quot; is not a number; the Excel sheet was not made.</translation>
    </message>
    <message>
        <source>%1 不是可读的EXCEL数据表，已改名保留为 %2。</source>
        <translation>%1 is not a readable Excel sheet; it was kept as %2.</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1，EXCEL数据表未生成。</source>
        <translation>Cannot create the folder %1; the Excel sheet was not made.</translation>
    </message>
    <message>
        <source>%1 不是可读的EXCEL数据表，也无法改名保留：%2。EXCEL数据表未生成。</source>
        <translation>%1 is not a readable Excel sheet and could not be renamed to keep it: %2. The Excel sheet was not made.</translation>
    </message>
    <message>
        <source>EXCEL数据表 %1 无法保存：%2</source>
        <translation>The Excel sheet %1 cannot be saved: %2</translation>
    </message>
    <message>
        <source>EXCEL数据表已成功生成，文件所在位置为</source>
        <translation>The Excel sheet was made: </translation>
    </message>
    <message>
        <source>
另有 %1 条记录超出工作表的 65536 行，未写入。</source>
        <translation>
%1 more records are beyond the sheet&apos;s 65536 rows and were not written.</translation>
    </message>
</context>
<context>
    <name>device</name>
    <message>
        <source>完整</source>
        <translation>complete</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source>校验错误</source>
        <translation>CRC error</translation>
    </message>
    <message>
        <source>异常应答</source>
        <translation>exception</translation>
    </message>
    <message>
        <source>应答不完整</source>
        <translation>short reply</translation>
    </message>
    <message>
        <source>去掉杂字节</source>
        <translation>stray byte dropped</translation>
    </message>
    <message>
        <source>站号或功能码不符</source>
        <translation>wrong station or function</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>%1，代码 %2</source>
        <translation>%1, code %2</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>运行模式</source>
        <translation>Operating mode</translation>
    </message>
    <message>
        <source>开机待命时间间隔</source>
        <translation>Standby after power-up</translation>
    </message>
    <message>
        <source>休眠时间间隔</source>
        <translation>Sleep interval</translation>
    </message>
    <message>
        <source>工作时间间隔</source>
        <translation>Work interval</translation>
    </message>
    <message>
        <source>数据通讯协议类型</source>
        <translation>Protocol type</translation>
    </message>
    <message>
        <source>自定义协议起始符</source>
        <translation>Custom protocol start characters</translation>
    </message>
    <message>
        <source>自定义协议结束符</source>
        <translation>Custom protocol end characters</translation>
    </message>
    <message>
        <source>主动上传时间间隔</source>
        <translation>Upload lead time</translation>
    </message>
    <message>
        <source>工作时数据上传次数</source>
        <translation>Uploads per wake-up</translation>
    </message>
    <message>
        <source>时间间隔</source>
        <translation>Record interval</translation>
    </message>
    <message>
        <source>实际使用测点总数</source>
        <translation>Points in use</translation>
    </message>
    <message>
        <source>通道3支持的测点数</source>
        <translation>Points on channel 3</translation>
    </message>
    <message>
        <source>通道4支持的测点数</source>
        <translation>Points on channel 4</translation>
    </message>
    <message>
        <source>设备实际使用通道数</source>
        <translation>Channels in use</translation>
    </message>
</context>
<context>
    <name>live</name>
    <message>
        <source>设备地址</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>“定时(ms)”中的“%1”无效，应为 1 到 65535 之间的整数毫秒数。循环采集未启动。</source>
        <translation>&quot;%1&quot; in &quot;Interval (ms)&quot; is not valid: a whole number of milliseconds from 1 to 65535. The cyclic poll did not start.</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temperature</translation>
    </message>
    <message>
        <source>环境湿度</source>
        <translation>Ambient humidity</translation>
    </message>
    <message>
        <source>土壤水分</source>
        <translation>Soil moisture</translation>
    </message>
    <message>
        <source>光 照 度</source>
        <translation>Illuminance</translation>
    </message>
    <message>
        <source>二氧化碳</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>电 压 值</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>电 流 值</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>酸 碱 度 </source>
        <translation>pH</translation>
    </message>
    <message>
        <source>NH3 含量</source>
        <translation>NH3</translation>
    </message>
    <message>
        <source>H2S 含量</source>
        <translation>H2S</translation>
    </message>
    <message>
        <source>氧气含量</source>
        <translation>Oxygen</translation>
    </message>
</context>
<context>
    <name>monitor</name>
    <message>
        <source>%1 belongs to another user: it must be yours alone</source>
        <translation>%1 belongs to another user: it must be yours alone</translation>
    </message>
    <message>
        <source>an MQTT channel sends to the broker of monitor/mqtt: leave url out</source>
        <translation>an MQTT channel sends to the broker of monitor/mqtt: leave url out</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an empty topic level</source>
        <translation>&quot;%1&quot; holds an empty topic level</translation>
    </message>
    <message>
        <source>an MQTT channel needs the broker: set mqtt in [monitor]</source>
        <translation>an MQTT channel needs the broker: set mqtt in [monitor]</translation>
    </message>
    <message>
        <source>the archive %1 is connected again</source>
        <translation>the archive %1 is connected again</translation>
    </message>
    <message>
        <source>station %1: a record block went unanswered at full pace; its blocks keep the specified pause from now on</source>
        <translation>station %1: a record block went unanswered at full pace; its blocks keep the specified pause from now on</translation>
    </message>
    <message>
        <source>the hash chain could not be checked: %1</source>
        <translation>the hash chain could not be checked: %1</translation>
    </message>
</context>
<context>
    <name>notify</name>
    <message>
        <source>%1 belongs to another user: it must be yours alone</source>
        <translation>%1 belongs to another user: it must be yours alone</translation>
    </message>
    <message>
        <source>%1 cannot be read: not a regular file</source>
        <translation>%1 cannot be read: not a regular file</translation>
    </message>
    <message>
        <source>no connection to the MQTT broker: the live values&apos; client is off</source>
        <translation>no connection to the MQTT broker: the live values&apos; client is off</translation>
    </message>
    <message>
        <source>the MQTT broker did not confirm within %1 s</source>
        <translation>the MQTT broker did not confirm within %1 s</translation>
    </message>
</context>
<context>
    <name>panel</name>
    <message>
        <source>系统提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>通讯忙</source>
        <translation>Link busy</translation>
    </message>
    <message>
        <source>：上一个操作尚未结束，本次命令未发送。</source>
        <translation>: the previous operation has not finished; this command was not sent.</translation>
    </message>
    <message>
        <source>串口已断开，请检查连接后重新选择串口。</source>
        <translation>The serial port was disconnected; check the connection and choose the port again.</translation>
    </message>
    <message>
        <source>网络线路已断开：%1。下一次操作时将重新连接。</source>
        <translation>The network line was disconnected: %1. It reconnects at the next operation.</translation>
    </message>
    <message>
        <source>此线路不能传送该命令，未发送任何数据：%1</source>
        <translation>This line cannot carry the command; nothing was sent: %1</translation>
    </message>
    <message>
        <source>线路设置文件 %1 有误，未采用的行：%2</source>
        <translation>The line settings file %1 has errors; lines not used: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>无法保存线路设置文件 %1：%2</source>
        <translation>Cannot save the line settings file %1: %2</translation>
    </message>
    <message>
        <source>“%1”中的“%2”无效，应为%3。命令未发送。</source>
        <translation>&quot;%2&quot; in &quot;%1&quot; is not valid: %3. The command was not sent.</translation>
    </message>
    <message>
        <source>%1 到 %2 之间的整数</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>一到两位十六进制数 00 到 FF</source>
        <translation>one or two hex digits, 00 to FF</translation>
    </message>
    <message>
        <source>读取失败：</source>
        <translation>Read failed: </translation>
    </message>
    <message>
        <source>，数值未更新。</source>
        <translation>; the values were not updated.</translation>
    </message>
    <message>
        <source>无法打开串口 COM%1（%2）：当前用户没有访问该设备的权限。
请把当前用户加入设备所属的用户组（Debian 上为 dialout：sudo usermod -aG dialout 用户名），然后重新登录。</source>
        <translation>Cannot open serial port COM%1 (%2): this user has no access to the device.
Add the user to the device&apos;s group (dialout on Debian: sudo usermod -aG dialout USER), then log in again.</translation>
    </message>
    <message>
        <source>COM%1 的线路地址不能使用，未发送任何数据。
%2</source>
        <translation>The line address of COM%1 cannot be used; nothing was sent.
%2</translation>
    </message>
    <message>
        <source>无法连接 COM%1 的网络线路：%2。下一次操作时将重新连接。</source>
        <translation>Cannot connect the network line of COM%1: %2. It reconnects at the next operation.</translation>
    </message>
    <message>
        <source>无法保存串口设置文件 %1：%2</source>
        <translation>Cannot save the serial settings file %1: %2</translation>
    </message>
    <message>
        <source>测点总数“%1”不在 0 到 %2 之间，测点显示和采集数据长度保持不变。</source>
        <translation>Point count &quot;%1&quot; is not between 0 and %2; the point display and the poll quantity stay as they are.</translation>
    </message>
    <message>
        <source>串口设置文件 %1 %2，已按 COM4、9600 波特率启动。</source>
        <translation>Serial settings file %1 %2; started on COM4 at 9600 baud.</translation>
    </message>
    <message>
        <source>内容有误</source>
        <translation>has errors</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>测点设置文件 %1 %2，缺少的传感器类型按 0、设备地址按界面默认值处理。</source>
        <translation>Point settings file %1 %2; missing sensor types are taken as 0 and the station address as the window&apos;s default.</translation>
    </message>
    <message>
        <source>串口不接受波特率 %1。</source>
        <translation>The serial port does not accept %1 baud.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>无法将 %1 改名为 %2</source>
        <translation>Cannot rename %1 to %2</translation>
    </message>
    <message>
        <source>无法将 %1 改名为 %2：%3</source>
        <translation>Cannot rename %1 to %2: %3</translation>
    </message>
    <message>
        <source>无法删除 %1</source>
        <translation>Cannot delete %1</translation>
    </message>
    <message>
        <source>不能保存到此文件，它是本程序要保留的文件，未写入：
%1</source>
        <translation>Cannot save to this file: the program keeps it; nothing was written:
%1</translation>
    </message>
    <message>
        <source>无法读取工作簿 %1（无法启动读取）</source>
        <translation>Cannot read the workbook %1 (the reader did not start)</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取超过 %2 毫秒未完成）</source>
        <translation>The workbook %1 cannot be read (reading took over %2 ms)</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取程序的回答无法识别）</source>
        <translation>The workbook %1 cannot be read (the reader&apos;s answer was not understood)</translation>
    </message>
    <message>
        <source>工作簿 %1 的内容无法读取（读取时出错终止）</source>
        <translation>The workbook %1 cannot be read (the reader ended with an error)</translation>
    </message>
    <message>
        <source>无法读取工作簿 %1（错误 %2）</source>
        <translation>Cannot read the workbook %1 (error %2)</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>cannot make %1</translation>
    </message>
    <message>
        <source>cannot copy %1 into %2</source>
        <translation>cannot copy %1 into %2</translation>
    </message>
    <message>
        <source>%1 %2: there is no such folder</source>
        <translation>%1 %2: there is no such folder</translation>
    </message>
    <message>
        <source>no space left on the disk, nothing was written; the file there before is kept</source>
        <translation>no space left on the disk, nothing was written; the file there before is kept</translation>
    </message>
</context>
<context>
    <name>publish</name>
    <message>
        <source>MQTT：未发布（%1）</source>
        <translation>MQTT: not publishing (%1)</translation>
    </message>
    <message>
        <source>已连接</source>
        <translation>connected</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>未连接（%1）</source>
        <translation>not connected (%1)</translation>
    </message>
    <message>
        <source>the connection failed, and the system gave no reason</source>
        <translation>the connection failed, and the system gave no reason</translation>
    </message>
    <message>
        <source>prefix and site make topics of up to %1 bytes, more than the %2 MQTT allows</source>
        <translation>prefix and site make topics of up to %1 bytes, more than the %2 MQTT allows</translation>
    </message>
    <message>
        <source>the password file %1 belongs to another user; it was not read</source>
        <translation>the password file %1 belongs to another user; it was not read</translation>
    </message>
    <message>
        <source>the connection to the broker broke before it confirmed</source>
        <translation>the connection to the broker broke before it confirmed</translation>
    </message>
    <message>
        <source>the MQTT client ended before the broker confirmed</source>
        <translation>the MQTT client ended before the broker confirmed</translation>
    </message>
    <message>
        <source>the MQTT queue was full</source>
        <translation>the MQTT queue was full</translation>
    </message>
    <message>
        <source>MQTT %1:%2 %3，已发布 %4，已确认 %5，丢弃 %6</source>
        <translation>MQTT %1:%2 %3, published %4, acknowledged %5, dropped %6</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>第 %1 块快速读取失败，本次下载其余各块按每块 %2 毫秒的间隔读取。</source>
        <translation>Block %1 failed at fast pace; the rest of this download is read at %2 ms per block.</translation>
    </message>
    <message>
        <source>未能读到记录条数（%1），未读取记录，请检查连接后重试。</source>
        <translation>The record count could not be read (%1); no records were read. Check the connection and try again.</translation>
    </message>
    <message>
        <source>无法写入 page.txt：%1</source>
        <translation>Cannot write page.txt: %1</translation>
    </message>
    <message>
        <source>无法保存“快速下载”的选择（%1），下次启动时不会保留。</source>
        <translation>The &quot;Fast download&quot; choice could not be saved (%1); it will not be kept at the next start.</translation>
    </message>
    <message>
        <source>串口已断开，读取中止：共 %1 块，已读完 %2 块（%3 字节），已读取的数据已保留。</source>
        <translation>The serial port was disconnected; reading stopped: %2 of %1 blocks read (%3 bytes); the data read is kept.</translation>
    </message>
    <message>
        <source>地址 %1</source>
        <translation>address %1</translation>
    </message>
    <message>
        <source>记录仪中有 %1 条记录，按块读取只能读到前 %2 条，其余 %3 条无法读取。</source>
        <translation>The logger holds %1 records; reading by block reaches only the first %2, the other %3 cannot be read.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 等 %2 处</source>
        <translation>%1 and more, %2 in all</translation>
    </message>
    <message>
        <source>以下数据读了三次仍校验错误，已按最后一次读到的内容保留，请核对：%1。</source>
        <translation>These data failed their check three times and were kept as last read; please check: %1.</translation>
    </message>
    <message>
        <source>以下数据记录仪无应答，未能读取：%1。</source>
        <translation>The logger did not answer for these data; they were not read: %1.</translation>
    </message>
    <message>
        <source>无法写入 %1（%2），读到的数据未存入该文件，仍在窗口中。</source>
        <translation>Cannot write %1 (%2); the data read is not in that file but still in the window.</translation>
    </message>
    <message>
        <source>写入失败</source>
        <translation>write failed</translation>
    </message>
    <message>
        <source>确定要清除所有记录嘛?清除后，所有记录将重新开始</source>
        <translation>Clear all records? Afterwards the logger&apos;s records start again from the beginning.</translation>
    </message>
    <message>
        <source>条数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>读取第</source>
        <translation>Read no.</translation>
    </message>
    <message>
        <source>记录号 %1 无效：记录从第 1 条起。未读取。</source>
        <translation>Record number %1 is not valid: records start at 1. Nothing was read.</translation>
    </message>
    <message>
        <source>第 %1 条记录从地址 %2 起，超出了请求能表示的起始地址 0 到 65535，未读取。</source>
        <translation>Record %1 starts at address %2, beyond the start addresses 0 to 65535 a request can give; nothing was read.</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>串口未打开或已断开，逐条读取中止：本次已读取 %1 条（从第 %2 条起），下一条为第 %3 条。</source>
        <translation>The serial port is not open or was disconnected; reading by record stopped: %1 records read (from record %2), the next is record %3.</translation>
    </message>
    <message>
        <source>第 %1 条</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>已处理</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>第 %1 页（从地址 %2 起 %3 字节）超出了请求能表示的起始地址 0 到 65535，未读取。</source>
        <translation>Page %1 (%3 bytes from address %2) is beyond the start addresses 0 to 65535 a request can give; nothing was read.</translation>
    </message>
</context>
<context>
    <name>sensors</name>
    <message>
        <source>手动读入的通道号</source>
        <translation>Read-in channel</translation>
    </message>
    <message>
        <source>请指定正确的模块及通道编号</source>
        <translation>Give a valid module and channel number</translation>
    </message>
    <message>
        <source>手动读入的地址</source>
        <translation>Read-in address</translation>
    </message>
    <message>
        <source>位置编号</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>手动读入</source>
        <translation>Read in</translation>
    </message>
    <message>
        <source>记录仪可能已存入该传感器，可读序列号核对。</source>
        <translation>The logger may have stored the sensor; read the serial numbers to check.</translation>
    </message>
    <message>
        <source>自动搜索的地址</source>
        <translation>Search address</translation>
    </message>
    <message>
        <source>自动搜索的通道号</source>
        <translation>Search channel</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>自动搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>%1失败：%2，应答未采用。</source>
        <translation>%1 failed: %2; the reply was not used.</translation>
    </message>
    <message>
        <source>读序列号的地址</source>
        <translation>Read-serials address</translation>
    </message>
    <message>
        <source>读序列号的通道号</source>
        <translation>Read-serials channel</translation>
    </message>
    <message>
        <source>读取总数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>读序列号</source>
        <translation>Read serials</translation>
    </message>
    <message>
        <source>保存序列号</source>
        <translation>Save serials</translation>
    </message>
    <message>
        <source>序列号文件 %1 未能保存：%2</source>
        <translation>The serial number file %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>最多可保存%1个</source>
        <translation>at most %1 can be saved</translation>
    </message>
    <message>
        <source>上次读取只完整收到%1个</source>
        <translation>the last read received only %1 complete</translation>
    </message>
    <message>
        <source>“读取总数”为%1，只保存了%2个序列号（%3）。</source>
        <translation>&quot;Count&quot; is %1; only %2 serial numbers were saved (%3).</translation>
    </message>
    <message>
        <source>输入的文件数据格式有误！请检查</source>
        <translation>The file&apos;s data is not in the right format! Please check</translation>
    </message>
    <message>
        <source>请按正确的格式，先导入正确的传感器序列号</source>
        <translation>First import valid sensor serial numbers in the right format</translation>
    </message>
    <message>
        <source>传感器序号</source>
        <translation>Sensor no.</translation>
    </message>
    <message>
        <source>定时时长</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>0 到 65535 之间的整数毫秒数</source>
        <translation>a whole number of milliseconds from 0 to 65535</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>序列号文件 (*.txt)|*.txt|所有文件（*）|*.*</source>
        <translation>Serial number files (*.txt)|*.txt|All files (*)|*.*</translation>
    </message>
    <message>
        <source>序列号文件无法读取：%1</source>
        <translation>The serial number file cannot be read: %1</translation>
    </message>
    <message>
        <source>导入的第%1个序列号“%2”不足8段，命令未发送。</source>
        <translation>Imported serial number %1 &quot;%2&quot; has fewer than 8 parts; the command was not sent.</translation>
    </message>
    <message>
        <source>批量导入的地址</source>
        <translation>Bulk write address</translation>
    </message>
    <message>
        <source>批量导入的通道号</source>
        <translation>Bulk write channel</translation>
    </message>
    <message>
        <source>序列号第%1字节</source>
        <translation>serial number byte %1</translation>
    </message>
    <message>
        <source>已是最后一个了</source>
        <translation>That was the last one</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>操作结束</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>串口未打开或已断开，自动导入已停止。</source>
        <translation>The serial port is not open or was disconnected; Write all stopped. </translation>
    </message>
    <message>
        <source>没有写入任何位置。</source>
        <translation>No position was written.</translation>
    </message>
    <message>
        <source>已写入的位置：%1。</source>
        <translation>Positions written: %1.</translation>
    </message>
    <message>
        <source>已发送但未得到确认的位置：%1。</source>
        <translation>Positions sent but not confirmed: %1.</translation>
    </message>
</context>
<context>
    <name>traffic</name>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>全部错误</source>
        <translation>All errors</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>功能码</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>请求</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>应答</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>耗时(ms)</source>
        <translation>Duration (ms)</translation>
    </message>
</context>
<context>
    <name>trail_view</name>
    <message>
        <source>只写入了 %1 字节，共 %2 字节（%3）</source>
        <translation>only %1 of %2 bytes written (%3)</translation>
    </message>
    <message>
        <source>所选的记录仪不在存档中，未查询。请重新选择记录仪。</source>
        <translation>The chosen logger is not in the archive; nothing was queried. Choose the logger again.</translation>
    </message>
    <message>
        <source>范围的开始时间无效，未查询。</source>
        <translation>The start of the range is not valid; nothing was queried.</translation>
    </message>
    <message>
        <source>范围的结束时间无效，未查询。</source>
        <translation>The end of the range is not valid; nothing was queried.</translation>
    </message>
    <message>
        <source>范围的结束 %1 早于开始 %2，未查询。请改正范围。</source>
        <translation>The end of the range %1 is before its start %2; nothing was queried. Correct the range.</translation>
    </message>
    <message>
        <source>没有选择任何类型，未查询。请至少选择一种类型。</source>
        <translation>No type chosen; nothing was queried. Choose at least one type.</translation>
    </message>
    <message>
        <source>工作参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>测点数</source>
        <translation>Point count</translation>
    </message>
    <message>
        <source>通讯地址</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>记录间隔/开始时间</source>
        <translation>Interval / logging start</translation>
    </message>
    <message>
        <source>比例系数</source>
        <translation>Scale factor</translation>
    </message>
    <message>
        <source>清条数</source>
        <translation>Clear count</translation>
    </message>
    <message>
        <source>清指针</source>
        <translation>Clear pointer</translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation>Log now</translation>
    </message>
    <message>
        <source>清除全部记录</source>
        <translation>Clear all records</translation>
    </message>
    <message>
        <source>写入序列号</source>
        <translation>Write serial number</translation>
    </message>
    <message>
        <source>采集序列号</source>
        <translation>Capture serial number</translation>
    </message>
    <message>
        <source>搜索序列号</source>
        <translation>Search serial numbers</translation>
    </message>
    <message>
        <source>其他寄存器</source>
        <translation>Other register</translation>
    </message>
    <message>
        <source>其他线圈</source>
        <translation>Other coil</translation>
    </message>
    <message>
        <source>存入存档</source>
        <translation>Archive merge</translation>
    </message>
    <message>
        <source>发送到服务器</source>
        <translation>Sent to server</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>报告签署</source>
        <translation>Report sign-off</translation>
    </message>
    <message>
        <source>传感器校准</source>
        <translation>Sensor calibration</translation>
    </message>
    <message>
        <source>报警状态</source>
        <translation>Alarm state</translation>
    </message>
    <message>
        <source>报警确认</source>
        <translation>Alarm acknowledgement</translation>
    </message>
    <message>
        <source>测点报警设置</source>
        <translation>Point alarm settings</translation>
    </message>
    <message>
        <source>新建账户</source>
        <translation>Account added</translation>
    </message>
    <message>
        <source>停用账户</source>
        <translation>Account disabled</translation>
    </message>
    <message>
        <source>修改密码</source>
        <translation>Password changed</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>账户锁定</source>
        <translation>Account locked</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>Electronic signature</translation>
    </message>
    <message>
        <source>全部记录仪</source>
        <translation>All loggers</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>Acknowledged</translation>
    </message>
    <message>
        <source>无应答</source>
        <translation>no reply</translation>
    </message>
    <message>
        <source>未发送</source>
        <translation>not sent</translation>
    </message>
    <message>
        <source>异常应答（拒绝）</source>
        <translation>exception (refused)</translation>
    </message>
    <message>
        <source>未确认</source>
        <translation>unconfirmed</translation>
    </message>
    <message>
        <source>端口断开</source>
        <translation>port lost</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>站号 %1</source>
        <translation>station %1</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>用户@计算机</source>
        <translation>User@host</translation>
    </message>
    <message>
        <source>地点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>站号</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>写入对象</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>原值（上次读取）</source>
        <translation>Old value (last read)</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>详情</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>来源</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>摘要</source>
        <translation>Digest</translation>
    </message>
    <message>
        <source>审计记录未能读出</source>
        <translation>The audit trail could not be read</translation>
    </message>
    <message>
        <source>记录仪未能读出</source>
        <translation>The loggers could not be read</translation>
    </message>
    <message>
        <source>正在读取审计记录…</source>
        <translation>Reading the audit trail…</translation>
    </message>
    <message>
        <source>没有符合条件的审计记录。</source>
        <translation>No audit entries match.</translation>
    </message>
    <message>
        <source>共 %1 条审计记录。</source>
        <translation>%1 audit entries.</translation>
    </message>
    <message>
        <source>审计记录正在读取，读完后再导出。</source>
        <translation>The audit trail is still being read; export once it is done.</translation>
    </message>
    <message>
        <source>没有按当前条件读出的审计记录，未导出。</source>
        <translation>No audit entries read for these choices; nothing exported.</translation>
    </message>
    <message>
        <source>正在导出 %1 …</source>
        <translation>Exporting %1 …</translation>
    </message>
    <message>
        <source>已导出 %1 条审计记录到 %2。</source>
        <translation>%1 audit entries exported to %2.</translation>
    </message>
    <message>
        <source>%1 未能导出：%2</source>
        <translation>%1 could not be exported: %2</translation>
    </message>
    <message>
        <source>%1（读于 %2）</source>
        <translation>%1 (read %2)</translation>
    </message>
    <message>
        <source>测点设置</source>
        <translation>Point Settings</translation>
    </message>
    <message>
        <source>记录仪名称</source>
        <translation>Logger name</translation>
    </message>
    <message>
        <source>登录设置</source>
        <translation>Login settings</translation>
    </message>
</context>
<context>
    <name>ui</name>
    <message>
        <source>超上限</source>
        <translation>Above upper limit</translation>
    </message>
    <message>
        <source>超下限</source>
        <translation>Below lower limit</translation>
    </message>
    <message>
        <source>接近上限（预警）</source>
        <translation>Near upper limit (warning)</translation>
    </message>
    <message>
        <source>接近下限（预警）</source>
        <translation>Near lower limit (warning)</translation>
    </message>
    <message>
        <source>通讯中断</source>
        <translation>Communication lost</translation>
    </message>
    <message>
        <source>时钟偏差</source>
        <translation>Clock drift</translation>
    </message>
    <message>
        <source>存档无法写入</source>
        <translation>Archive not writable</translation>
    </message>
    <message>
        <source>哈希链校验失败</source>
        <translation>Hash chain check failed</translation>
    </message>
    <message>
        <source>数据缺失</source>
        <translation>Data gap</translation>
    </message>
    <message>
        <source>已恢复（未报警）</source>
        <translation>Recovered (no alarm)</translation>
    </message>
    <message>
        <source>延时中</source>
        <translation>Delaying</translation>
    </message>
    <message>
        <source>报警中</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>Acknowledged</translation>
    </message>
    <message>
        <source>已解除</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>报警列表</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>只显示报警中</source>
        <translation>Active alarms only</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>记录仪</source>
        <translation>Logger</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>Acknowledgement</translation>
    </message>
    <message>
        <source>无法读取存档：%1</source>
        <translation>Cannot read the archive: %1</translation>
    </message>
    <message>
        <source>监控服务</source>
        <translation>Monitor service</translation>
    </message>
    <message>
        <source>%1 %2：%3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>共 %1 条，报警中 %2 条（未确认）。确认：logger-tool alarm ack 编号 --comment 说明</source>
        <translation>%1 alarms, %2 active (not acknowledged). To acknowledge: logger-tool alarm ack NO. --comment TEXT</translation>
    </message>
    <message>
        <source>左键拖动：放大所选时段；滚轮：缩放；中键或 Ctrl+左键拖动、方向键：平移；右键：缩小</source>
        <translation>Left-drag: zoom into the period; wheel: zoom; middle-drag or Ctrl+left-drag, arrow keys: pan; right-click: zoom out</translation>
    </message>
    <message>
        <source>不勾选：这一端不限</source>
        <translation>Unchecked: no limit at this end</translation>
    </message>
    <message>
        <source>审计记录</source>
        <translation>Audit trail</translation>
    </message>
    <message>
        <source>从</source>
        <translation>From</translation>
    </message>
    <message>
        <source>至</source>
        <translation>To</translation>
    </message>
    <message>
        <source>范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>All</translation>
    </message>
    <message>
        <source>全不选</source>
        <translation>None</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>审计记录_%1.csv</source>
        <translation>audit-trail_%1.csv</translation>
    </message>
    <message>
        <source>导出审计记录</source>
        <translation>Export audit trail</translation>
    </message>
    <message>
        <source>CSV 文件|*.csv</source>
        <translation>CSV files|*.csv</translation>
    </message>
    <message>
        <source>校准记录</source>
        <translation>Calibrations</translation>
    </message>
    <message>
        <source>不修正</source>
        <translation>No correction</translation>
    </message>
    <message>
        <source>偏移</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>两点</source>
        <translation>Two-point</translation>
    </message>
    <message>
        <source>标准值/读数; 标准值/读数，例如 0/0.12; 25/25.2</source>
        <translation>reference/reading; reference/reading, e.g. 0/0.12; 25/25.2</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>Sensor serial no.</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>Calibrated on</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>Due on</translation>
    </message>
    <message>
        <source>校准证书编号</source>
        <translation>Certificate no.</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>校准点</source>
        <translation>Calibration points</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>导入CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>列：sensor, calibrated_on, due_on, certificate, correction, points</source>
        <translation>Columns: sensor, calibrated_on, due_on, certificate, correction, points</translation>
    </message>
    <message>
        <source>系统提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>导入校准记录</source>
        <translation>Import calibrations</translation>
    </message>
    <message>
        <source>%1 不能读取：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>第 %1 条</source>
        <translation>record %1</translation>
    </message>
    <message>
        <source>第 %1-%2 条</source>
        <translation>records %1-%2</translation>
    </message>
    <message>
        <source>第 %1 块的回复未通过校验</source>
        <translation>the reply to block %1 failed its check</translation>
    </message>
    <message>
        <source>第 %1 块无回复</source>
        <translation>no reply to block %1</translation>
    </message>
    <message>
        <source>第 %1 块未读取</source>
        <translation>block %1 not read</translation>
    </message>
    <message>
        <source>记录不完整，只有 %1 个测点的值，应有 %2 个</source>
        <translation>incomplete record: %1 point values, %2 expected</translation>
    </message>
    <message>
        <source>%1 条记录未存入存档：%2。重新下载读到完整的记录后即可存入。</source>
        <translation>%1 records not stored in the archive: %2. Download again; complete records are stored.</translation>
    </message>
    <message>
        <source>记录未存入存档：%1</source>
        <translation>Records not stored in the archive: %1</translation>
    </message>
    <message>
        <source>COM%1 由监控服务占用（进程 %2，配置 %3）：暂停其线路请运行 logger-tool monitor pause %4 --config %3，用完后以 logger-tool monitor resume %4 --config %3 恢复</source>
        <translation>COM%1 is in use by the monitor service (process %2, configuration %3): to pause its line run logger-tool monitor pause %4 --config %3, and afterwards logger-tool monitor resume %4 --config %3</translation>
    </message>
    <message>
        <source>存档设置无法使用，记录不会存入存档：%1</source>
        <translation>The archive setting cannot be used; records will not be stored in the archive: %1</translation>
    </message>
    <message>
        <source>通讯记录</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>命令状态</source>
        <translation>Command status</translation>
    </message>
    <message>
        <source>发送命令</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>接收命令</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>数据实时采集操作</source>
        <translation>Live acquisition</translation>
    </message>
    <message>
        <source>单次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>循环</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>主动上传模式</source>
        <translation>Upload mode</translation>
    </message>
    <message>
        <source>定时(ms)</source>
        <translation>Interval (ms)</translation>
    </message>
    <message>
        <source>数据采集通讯状态指示</source>
        <translation>Acquisition communication status</translation>
    </message>
    <message>
        <source>线路设置</source>
        <translation>Line settings</translation>
    </message>
    <message>
        <source>经网络网关连接时，网关转发需要时间。0 表示与串口相同。</source>
        <translation>Through a network gateway, forwarding takes time. 0 means the same as a serial port.</translation>
    </message>
    <message>
        <source>应答等待至少</source>
        <translation>Reply wait at least</translation>
    </message>
    <message>
        <source>连接后暂停</source>
        <translation>Pause after connecting</translation>
    </message>
    <message>
        <source>TL4100KX-17  温度记录仪-Quenmarot</source>
        <translation>TL4100KX-17  Temperature Logger - Quenmarot</translation>
    </message>
    <message>
        <source>实时采集</source>
        <translation>Live Data</translation>
    </message>
    <message>
        <source>记录操作</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>设备设置</source>
        <translation>Device Settings</translation>
    </message>
    <message>
        <source>测点设置</source>
        <translation>Point Settings</translation>
    </message>
    <message>
        <source>数据分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>通讯中…</source>
        <translation>Communicating…</translation>
    </message>
    <message>
        <source>循环采集的实时值发布到 MQTT 服务器（mqtt.set）</source>
        <translation>Publish the cyclic poll&apos;s live values to an MQTT broker (mqtt.set)</translation>
    </message>
    <message>
        <source>线路…</source>
        <translation>Line…</translation>
    </message>
    <message>
        <source>经网络网关的线路：应答等待和连接后暂停（line.set）</source>
        <translation>Line through a network gateway: reply wait and pause after connecting (line.set)</translation>
    </message>
    <message>
        <source>审计记录…</source>
        <translation>Audit trail…</translation>
    </message>
    <message>
        <source>记录存档中的审计记录：按记录仪、时间和类型筛选，导出CSV</source>
        <translation>The archive&apos;s audit trail: filter by logger, time and type, export CSV</translation>
    </message>
    <message>
        <source>报警列表…</source>
        <translation>Alarms…</translation>
    </message>
    <message>
        <source>监控服务（logger-tool monitor）记入存档的报警：状态、开始时间、数值和确认</source>
        <translation>Alarms the monitor service (logger-tool monitor) keeps in the archive: state, start, value and acknowledgement</translation>
    </message>
    <message>
        <source>界面语言（language.set），下次启动时生效</source>
        <translation>Window language (language.set), applies from the next start</translation>
    </message>
    <message>
        <source>界面语言未能保存到 language.set：%1</source>
        <translation>The window language could not be saved to language.set: %1</translation>
    </message>
    <message>
        <source>界面语言改为 English，下次启动时生效。</source>
        <translation>Window language set to English; applies from the next start.</translation>
    </message>
    <message>
        <source>界面语言改为中文，下次启动时生效。</source>
        <translation>Window language set to Chinese; applies from the next start.</translation>
    </message>
    <message>
        <source>记录仪名称</source>
        <translation>Logger name</translation>
    </message>
    <message>
        <source>命名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>平均动力学温度 MKT 的 ΔH/R，单位开尔文</source>
        <translation>ΔH/R of the mean kinetic temperature (MKT), in kelvin</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>校准后</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>按各传感器的校准记录修正后的数值；存档中的原始读数不变</source>
        <translation>Values corrected by each sensor&apos;s calibration; the raw readings in the archive stay as they are</translation>
    </message>
    <message>
        <source>校准记录…</source>
        <translation>Calibrations…</translation>
    </message>
    <message>
        <source>最近的小时和天数从该记录仪的最后一条记录往前算</source>
        <translation>The last hours and days count back from the logger&apos;s last record</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>重新校验</source>
        <translation>Verify again</translation>
    </message>
    <message>
        <source>重新计算存档的哈希链，核对记录和条目未被改动</source>
        <translation>Recompute the archive&apos;s hash chain to check that no record or entry was changed</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Low limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>High limit</translation>
    </message>
    <message>
        <source>延时(分)</source>
        <translation>Delay (min)</translation>
    </message>
    <message>
        <source>按所选温度单位；空为不设</source>
        <translation>In the chosen temperature unit; empty for none</translation>
    </message>
    <message>
        <source>短于延时的超限列出，但不计为报警</source>
        <translation>Excursions shorter than the delay are listed but not counted as alarms</translation>
    </message>
    <message>
        <source>复位</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>显示整个范围</source>
        <translation>Show the whole range</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>超限</source>
        <translation>Excursions</translation>
    </message>
    <message>
        <source>记录间断</source>
        <translation>Gaps</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>导出报告</source>
        <translation>Export report</translation>
    </message>
    <message>
        <source>记录仪未能读出</source>
        <translation>The loggers could not be read</translation>
    </message>
    <message>
        <source>记录存档 %1 中还没有记录：一键读取或处理数据后，记录自动存入。</source>
        <translation>The archive %1 has no records yet: records are stored by Download all records or Decode.</translation>
    </message>
    <message>
        <source>%1 在存档中没有记录。</source>
        <translation>%1 has no records in the archive.</translation>
    </message>
    <message>
        <source>起始时间晚于结束时间，请重新选择范围。</source>
        <translation>The start is after the end; choose the range again.</translation>
    </message>
    <message>
        <source>记录未能读出</source>
        <translation>The records could not be read</translation>
    </message>
    <message>
        <source>%1：所选范围内没有记录。</source>
        <translation>%1: no records in the chosen range.</translation>
    </message>
    <message>
        <source>%1：%2 条记录，%3 至 %4，记录间隔 %5</source>
        <translation>%1: %2 records, %3 to %4, interval %5</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>；数值为校准后</source>
        <translation>; values are calibrated</translation>
    </message>
    <message>
        <source>校准记录未能读出</source>
        <translation>The calibrations could not be read</translation>
    </message>
    <message>
        <source>校准记录：</source>
        <translation>Calibrations: </translation>
    </message>
    <message>
        <source>测点设置只用于本次显示，未能存入存档</source>
        <translation>The point settings apply to this view only; they could not be stored in the archive</translation>
    </message>
    <message>
        <source>请先选择一台记录仪。</source>
        <translation>Choose a logger first.</translation>
    </message>
    <message>
        <source>记录仪名称未保存</source>
        <translation>The logger name was not saved</translation>
    </message>
    <message>
        <source>站号%1</source>
        <translation>Station %1</translation>
    </message>
    <message>
        <source>设备时钟</source>
        <translation>Device clock</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>M</translation>
    </message>
    <message>
        <source>日</source>
        <translation>D</translation>
    </message>
    <message>
        <source>时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>读时钟</source>
        <translation>Read clock</translation>
    </message>
    <message>
        <source>写时钟</source>
        <translation>Write clock</translation>
    </message>
    <message>
        <source>电脑时间</source>
        <translation>PC time</translation>
    </message>
    <message>
        <source>读开始记录时间</source>
        <translation>Read logging start</translation>
    </message>
    <message>
        <source>设置开始记录时间</source>
        <translation>Set logging start</translation>
    </message>
    <message>
        <source>设备地址操作</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>将地址</source>
        <translation>Change address</translation>
    </message>
    <message>
        <source>改为</source>
        <translation>to</translation>
    </message>
    <message>
        <source>执行</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>读地址</source>
        <translation>Read address</translation>
    </message>
    <message>
        <source>值范围为：0 为主从模式 1为主动上传模式</source>
        <translation>Range: 0 master/slave mode, 1 upload mode</translation>
    </message>
    <message>
        <source>模式0时，采用定时记录方式，通讯及显示电源都会开启，可以实时查询数据，此方案常用于有长期供电电源、实时采集要求较高且同时需要记录的应用需求。</source>
        <translation>Mode 0 logs at fixed intervals with communication and display powered, so data can be queried live; for sites with permanent power that need live acquisition as well as logging.</translation>
    </message>
    <message>
        <source>模式1时，采用定时休眠方式，休眠后将处于高度节能状态，定时醒来后设备自动快速采集并保存记录，此模式常用于长期无电源的条件下监测用</source>
        <translation>Mode 1 sleeps between measurements to save power; on waking the device measures quickly and stores a record; for monitoring where there is no permanent power</translation>
    </message>
    <message>
        <source>值:1-60000，默认为10,每个单位约1秒</source>
        <translation>Value: 1-60000, default 10, each unit about 1 s</translation>
    </message>
    <message>
        <source>此参数设置设备上电后，留给用户配置或模式更改的时间长度。</source>
        <translation>How long after power-up the device stays open for configuration or a mode change.</translation>
    </message>
    <message>
        <source>值:1-65000，默认为22,约180秒,每个单位约8.912秒</source>
        <translation>Value: 1-65000, default 22 (about 180 s), each unit about 8.912 s</translation>
    </message>
    <message>
        <source>此参数决定了设备在长期工作中实际能够待机的时间。如果休眠时间间距越小，醒来工作的频率越高，平均功耗越大。</source>
        <translation>This sets how long the device actually lasts in long-term use: the shorter the sleep interval, the more often it wakes and the higher its average power draw.</translation>
    </message>
    <message>
        <source>值:10-65000，默认为180,约180秒,每个单位约1秒</source>
        <translation>Value: 10-65000, default 180 (about 180 s), each unit about 1 s</translation>
    </message>
    <message>
        <source>0-MODBUS-RTU查询模式 1. MODBUS主动上传模工 2自定义主动上传协议模式</source>
        <translation>0 Modbus-RTU polling, 1 Modbus upload mode, 2 custom upload protocol</translation>
    </message>
    <message>
        <source>比如：!^,则输入其ASCII的十六进制值：21 5E,对应十进制数为8542</source>
        <translation>E.g. for !^ enter its ASCII hex value 21 5E, decimal 8542</translation>
    </message>
    <message>
        <source>比如：[],则输入其ASCII的十六进制值：5B 5D,对应十进制数为23389</source>
        <translation>E.g. for [] enter its ASCII hex value 5B 5D, decimal 23389</translation>
    </message>
    <message>
        <source>比如工作时间间隔为50秒，若本参数为10，那即从40秒开时上传数据及进行一次记录</source>
        <translation>E.g. with a 50 s working interval and this parameter at 10, uploading and one record start at 40 s</translation>
    </message>
    <message>
        <source>再次进入休眠前数据上传的次数，建议1-3次</source>
        <translation>Uploads before sleeping again; 1-3 recommended</translation>
    </message>
    <message>
        <source>秒 本参数仅在模式0时有用</source>
        <translation>s; used in mode 0 only</translation>
    </message>
    <message>
        <source>在模式0时，定时记录时间间隔，单位为秒，值范围0-65000</source>
        <translation>Logging interval in mode 0, in seconds, range 0-65000</translation>
    </message>
    <message>
        <source>支持的测点个数，值范围0-50</source>
        <translation>Number of points, range 0-50</translation>
    </message>
    <message>
        <source>默认值为2</source>
        <translation>Default 2</translation>
    </message>
    <message>
        <source>重要参数</source>
        <translation>Key parameters</translation>
    </message>
    <message>
        <source>通道1支持的测点数</source>
        <translation>Points on channel 1</translation>
    </message>
    <message>
        <source>通道2支持的测点数</source>
        <translation>Points on channel 2</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>存储状态监测</source>
        <translation>Logging status</translation>
    </message>
    <message>
        <source>时间间隔：</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>秒   倒计时：</source>
        <translation>s   Countdown:</translation>
    </message>
    <message>
        <source>秒后开始记录</source>
        <translation>s until logging starts</translation>
    </message>
    <message>
        <source>开始监测</source>
        <translation>Start monitoring</translation>
    </message>
    <message>
        <source>水位量程校准</source>
        <translation>Water level span calibration</translation>
    </message>
    <message>
        <source>缩放系数</source>
        <translation>Scale factor</translation>
    </message>
    <message>
        <source>MODBUS-RTU设置</source>
        <translation>Modbus-RTU</translation>
    </message>
    <message>
        <source>设备地址</source>
        <translation>Station address</translation>
    </message>
    <message>
        <source>起始地址</source>
        <translation>Start address</translation>
    </message>
    <message>
        <source>功能号</source>
        <translation>Function code</translation>
    </message>
    <message>
        <source>数据长度</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>采集状态</source>
        <translation>Acquisition status</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>串口号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>一键读取所有记录</source>
        <translation>Download all records</translation>
    </message>
    <message>
        <source>快速下载</source>
        <translation>Fast download</translation>
    </message>
    <message>
        <source>下一块在上一块的回复收完、线路静默 3.5 个字符后即发出；某块读取失败后，本次下载其余各块按每块 600 毫秒的间隔读取。</source>
        <translation>The next block is requested once the previous reply is complete and the line has been silent for 3.5 characters; after a block fails, the rest of this download is read at 600 ms per block.</translation>
    </message>
    <message>
        <source>状态观察窗</source>
        <translation>Status view</translation>
    </message>
    <message>
        <source>清空观察窗</source>
        <translation>Clear view</translation>
    </message>
    <message>
        <source>传感器序列号自动搜索</source>
        <translation>Sensor serial number search</translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>通道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>通道数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>自动搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>对选定1个或多个通道进行序列号自动搜索并写入到模块序列号存储器</source>
        <translation>Search the chosen channel(s) for sensor serial numbers and write them to the module&apos;s serial number memory</translation>
    </message>
    <message>
        <source>读传感器序列号</source>
        <translation>Read sensor serial numbers</translation>
    </message>
    <message>
        <source>读取总数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>读序列号</source>
        <translation>Read serials</translation>
    </message>
    <message>
        <source>保存序列号</source>
        <translation>Save serials</translation>
    </message>
    <message>
        <source>序列号校对窗口</source>
        <translation>Serial number check</translation>
    </message>
    <message>
        <source>64位一线传感器序列号</source>
        <translation>64-bit 1-Wire sensor serial number</translation>
    </message>
    <message>
        <source>(十六进制)</source>
        <translation>(hex)</translation>
    </message>
    <message>
        <source>批量导入序列号到设备</source>
        <translation>Write serial numbers to the device in bulk</translation>
    </message>
    <message>
        <source>传感器序号</source>
        <translation>Sensor no.</translation>
    </message>
    <message>
        <source>定时时长</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>从文件导入</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>第一个</source>
        <translation>First</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>自动导入</source>
        <translation>Write all</translation>
    </message>
    <message>
        <source>停止导入</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>操作前请确保传感器已接入到需要操作的设备指定通道</source>
        <translation>Before you start, make sure the sensor is connected to the device channel you work on</translation>
    </message>
    <message>
        <source>写传感器序列号</source>
        <translation>Write sensor serial number</translation>
    </message>
    <message>
        <source>位置编号</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>手动读入</source>
        <translation>Read in</translation>
    </message>
    <message>
        <source>有效记录总数（及指针）</source>
        <translation>Record count (and pointer)</translation>
    </message>
    <message>
        <source>条数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>页数</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>读记录信息</source>
        <translation>Read record info</translation>
    </message>
    <message>
        <source>清条数</source>
        <translation>Clear count</translation>
    </message>
    <message>
        <source> 确认清除</source>
        <translation> Confirm clear</translation>
    </message>
    <message>
        <source>手动记录</source>
        <translation>Log now</translation>
    </message>
    <message>
        <source>清指针</source>
        <translation>Clear pointer</translation>
    </message>
    <message>
        <source>按记录按条读取（建议数据量较小及记录未中断过的情况下使用）</source>
        <translation>Read record by record (for small amounts of data and uninterrupted logging)</translation>
    </message>
    <message>
        <source>读取第  </source>
        <translation>Read no.  </translation>
    </message>
    <message>
        <source>单条</source>
        <translation>One record</translation>
    </message>
    <message>
        <source>单页</source>
        <translation>One page</translation>
    </message>
    <message>
        <source>起始指针</source>
        <translation>Start pointer</translation>
    </message>
    <message>
        <source>按条读取所有记录</source>
        <translation>Read all by record</translation>
    </message>
    <message>
        <source>按页读取所有记录</source>
        <translation>Read all by page</translation>
    </message>
    <message>
        <source>系统正在读取并转换数据，请耐心等待...</source>
        <translation>Reading and converting data, please wait...</translation>
    </message>
    <message>
        <source>数据显示</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>数据源</source>
        <translation>Raw</translation>
    </message>
    <message>
        <source>处理数据</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>处理并导出EXCEL</source>
        <translation>Decode and export Excel</translation>
    </message>
    <message>
        <source>清空显示区</source>
        <translation>Clear display</translation>
    </message>
    <message>
        <source>实际使用测点总数</source>
        <translation>Points in use</translation>
    </message>
    <message>
        <source>MQTT 发布设置</source>
        <translation>MQTT publishing</translation>
    </message>
    <message>
        <source>循环采集时发布实时值</source>
        <translation>Publish live values during the cyclic poll</translation>
    </message>
    <message>
        <source>系统证书</source>
        <translation>System certificates</translation>
    </message>
    <message>
        <source>保存密码的文件</source>
        <translation>File holding the password</translation>
    </message>
    <message>
        <source>服务器</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>CA 证书文件</source>
        <translation>CA certificate file</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>密码文件</source>
        <translation>Password file</translation>
    </message>
    <message>
        <source>主题前缀</source>
        <translation>Topic prefix</translation>
    </message>
    <message>
        <source>站点</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>队列（条）</source>
        <translation>Queue (messages)</translation>
    </message>
    <message>
        <source>端口“%1”无效，应为 1 到 65535 之间的整数。</source>
        <translation>Port &quot;%1&quot; is not valid: a whole number from 1 to 65535.</translation>
    </message>
    <message>
        <source>队列“%1”无效，应为 1 到 1000000 之间的整数。</source>
        <translation>Queue &quot;%1&quot; is not valid: a whole number from 1 to 1000000.</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存CSV</source>
        <translation>Save CSV</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>总数 %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>最近%1次错误率 %2% (%3/%4)</source>
        <translation>Error rate, last %1: %2% (%3/%4)</translation>
    </message>
    <message>
        <source>最近%1次错误率 —</source>
        <translation>Error rate, last %1: —</translation>
    </message>
    <message>
        <source>请先选中要复制的记录。</source>
        <translation>Select the exchanges to copy first.</translation>
    </message>
    <message>
        <source>已复制 %1 条记录。</source>
        <translation>%1 exchanges copied.</translation>
    </message>
    <message>
        <source>通讯记录_%1.csv</source>
        <translation>traffic_%1.csv</translation>
    </message>
    <message>
        <source>保存通讯记录</source>
        <translation>Save traffic</translation>
    </message>
    <message>
        <source>通讯记录 %1 未能保存：%2</source>
        <translation>Traffic %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>已保存 %1 条记录到 %2</source>
        <translation>%1 exchanges saved to %2</translation>
    </message>
    <message>
        <source>传感器序列号未能读出</source>
        <translation>The sensor serial numbers could not be read</translation>
    </message>
    <message>
        <source>传感器序列号：</source>
        <translation>Sensor serial numbers: </translation>
    </message>
    <message>
        <source>所选范围内没有要导出的记录或测点。</source>
        <translation>No records or points to export in the chosen range.</translation>
    </message>
    <message>
        <source>上一次导出尚未完成，请稍候。</source>
        <translation>The previous export has not finished; please wait.</translation>
    </message>
    <message>
        <source>正在导出 %1 …</source>
        <translation>Exporting %1 …</translation>
    </message>
    <message>
        <source>已导出 %1。</source>
        <translation>Exported %1.</translation>
    </message>
    <message>
        <source>%1 未能导出：%2</source>
        <translation>%1 could not be exported: %2</translation>
    </message>
    <message>
        <source>Excel 工作簿|*.xlsx</source>
        <translation>Excel workbooks|*.xlsx</translation>
    </message>
    <message>
        <source>PDF 报告|*.pdf</source>
        <translation>PDF reports|*.pdf</translation>
    </message>
    <message>
        <source>报告未导出：</source>
        <translation>Report not exported: </translation>
    </message>
    <message>
        <source>报告未导出：所显示的记录不属于所选的记录仪，请重新选择记录仪。</source>
        <translation>Report not exported: the records shown are not the chosen logger&apos;s; choose the logger again.</translation>
    </message>
    <message>
        <source>报告未导出：本范围的审计记录与序列号未能读出</source>
        <translation>Report not exported: the audit trail and serial numbers of the range could not be read</translation>
    </message>
    <message>
        <source>报告签字</source>
        <translation>Report signatures</translation>
    </message>
    <message>
        <source>填写签字栏上打印的姓名（可留空，打印后手写）。签名在打印件上手写；姓名记入审计记录。</source>
        <translation>Enter the names printed in the signature boxes (or leave them empty and write them by hand). Signatures are written by hand on the print; the names go into the audit trail.</translation>
    </message>
    <message>
        <source>编制人</source>
        <translation>Prepared by</translation>
    </message>
    <message>
        <source>审核人</source>
        <translation>Reviewed by</translation>
    </message>
    <message>
        <source>签字未能记入审计记录</source>
        <translation>The signatures could not be recorded in the audit trail</translation>
    </message>
    <message>
        <source>范围内在用的传感器，取自范围前后最近的序列号表读数；未确认：没有读数覆盖该范围</source>
        <translation>Sensors in use in the range, from the serial number readings nearest before and after it; unconfirmed: no reading covers the range</translation>
    </message>
    <message>
        <source>报警在数值回到限值以内这么多之后才解除；按测点单位，空为不设</source>
        <translation>An alarm clears only once the value is back inside the limit by this much; in the point&apos;s unit, empty for none</translation>
    </message>
    <message>
        <source>在每个限值以内这么宽处先发预警；按测点单位，空为不设</source>
        <translation>A warning is raised this far inside each limit first; in the point&apos;s unit, empty for none</translation>
    </message>
    <message>
        <source>回差</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>预警带</source>
        <translation>Warning band</translation>
    </message>
    <message>
        <source>测点 %1 报警：</source>
        <translation>Point %1 alarms:</translation>
    </message>
    <message>
        <source>报警：</source>
        <translation>Alarms:</translation>
    </message>
</context>
<context>
    <name>ui::AlarmAcknowledging</name>
    <message>
        <source>已审核</source>
        <translation>reviewed</translation>
    </message>
    <message>
        <source>已批准</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>对该操作负责</source>
        <translation>responsible for the action</translation>
    </message>
    <message>
        <source>报警未确认：%1</source>
        <translation>The alarm was not acknowledged: %1</translation>
    </message>
    <message>
        <source>说明（发现了什么、做了什么）</source>
        <translation>Comment (what was found and done)</translation>
    </message>
    <message>
        <source>确认报警 %1：确认后监控服务不再重复通知。</source>
        <translation>Acknowledge alarm %1: the monitor then stops repeating its notifications.</translation>
    </message>
    <message>
        <source>签名含义</source>
        <translation>Meaning of the signature</translation>
    </message>
    <message>
        <source>密码（再次输入以签名）</source>
        <translation>Password (again, to sign)</translation>
    </message>
    <message>
        <source>确认由 %1（%2）电子签名。</source>
        <translation>The acknowledgement is signed electronically by %1 (%2).</translation>
    </message>
    <message>
        <source>确认报警</source>
        <translation>Acknowledge alarm</translation>
    </message>
    <message>
        <source>报警未确认：请从列表中选择签名含义。</source>
        <translation>The alarm was not acknowledged: pick the meaning of the signature from the list.</translation>
    </message>
    <message>
        <source>报警未确认：请填写说明。</source>
        <translation>The alarm was not acknowledged: enter a comment.</translation>
    </message>
    <message>
        <source>报警已确认，但电子签名未能存入存档</source>
        <translation>The alarm was acknowledged, but its electronic signature could not be kept in the archive</translation>
    </message>
    <message>
        <source>报警未确认</source>
        <translation>The alarm was not acknowledged</translation>
    </message>
</context>
<context>
    <name>ui::AlarmListDialog</name>
    <message>
        <source>确认报警…</source>
        <translation>Acknowledge…</translation>
    </message>
</context>
<context>
    <name>ui::AnalysisPage</name>
    <message>
        <source>不签名</source>
        <translation>not signed</translation>
    </message>
    <message>
        <source>已审核</source>
        <translation>reviewed</translation>
    </message>
    <message>
        <source>已批准</source>
        <translation>approved</translation>
    </message>
    <message>
        <source>对该操作负责</source>
        <translation>responsible for the action</translation>
    </message>
    <message>
        <source>电子签名</source>
        <translation>Electronic signature</translation>
    </message>
    <message>
        <source>密码（电子签名时再次输入）</source>
        <translation>Password (again, to sign electronically)</translation>
    </message>
    <message>
        <source>报告未导出：请从列表中选择电子签名的含义。</source>
        <translation>The report was not exported: pick the meaning of the electronic signature from the list.</translation>
    </message>
    <message>
        <source>报告未导出：%1</source>
        <translation>The report was not exported: %1</translation>
    </message>
    <message>
        <source>报告未能记入审计记录，未签名，文件已删除</source>
        <translation>The report could not be audited, so it is not signed and the file was removed</translation>
    </message>
    <message>
        <source>已由 %1（%2）电子签名：%3。</source>
        <translation>Signed electronically by %1 (%2): %3.</translation>
    </message>
    <message>
        <source>电子签名未能存入存档，文件已删除</source>
        <translation>The electronic signature could not be kept in the archive; the file was removed</translation>
    </message>
    <message>
        <source>电子签名未能存入存档，文件已删除：%1</source>
        <translation>The electronic signature could not be kept in the archive; the file was removed: %1</translation>
    </message>
</context>
<context>
    <name>ui::FormLogic</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>用户名</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>密码</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>login.set 中有无法使用的设置，已按默认值：%1</source>
        <translation>login.set has settings that cannot be used; the defaults hold: %1</translation>
    </message>
</context>
<context>
    <name>writers</name>
    <message>
        <source>数值：原始读数，未经校准修正</source>
        <translation>Values: raw readings, not corrected by calibration</translation>
    </message>
    <message>
        <source>数值：校准后，按各传感器的校准记录修正（记录存档中的原始读数不变）</source>
        <translation>Values: calibrated, corrected by each sensor&apos;s calibration record (the raw readings in the archive are unchanged)</translation>
    </message>
    <message>
        <source>；%1 个数值没有有效的校准，按原始读数</source>
        <translation>; %1 values have no valid calibration and are shown as read</translation>
    </message>
    <message>
        <source>传感器校准：未读取校准记录</source>
        <translation>Sensor calibration: no calibration records were read</translation>
    </message>
    <message>
        <source>注意：%1 的传感器 %2 校准%3（到期日 %4）</source>
        <translation>Note: the calibration of %1&apos;s sensor %2 is %3 (due on %4)</translation>
    </message>
    <message>
        <source>已过期</source>
        <translation>overdue</translation>
    </message>
    <message>
        <source>在本范围内到期</source>
        <translation>due in this range</translation>
    </message>
    <message>
        <source>测点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>传感器序列号</source>
        <translation>Sensor serial no.</translation>
    </message>
    <message>
        <source>校准证书</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>校准日期</source>
        <translation>Calibrated on</translation>
    </message>
    <message>
        <source>到期日期</source>
        <translation>Due on</translation>
    </message>
    <message>
        <source>修正</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>State</translation>
    </message>
    <message>
        <source>没有序列号记录</source>
        <translation>no serial number recorded</translation>
    </message>
    <message>
        <source>站点：</source>
        <translation>Site: </translation>
    </message>
    <message>
        <source>（未设站点）</source>
        <translation>(no site set)</translation>
    </message>
    <message>
        <source>记录仪：</source>
        <translation>Logger: </translation>
    </message>
    <message>
        <source>生成工具：</source>
        <translation>Made with: </translation>
    </message>
    <message>
        <source>时间基准：记录仪自身的时钟；记录时间为其读数，不带时区，不作夏令时换算</source>
        <translation>Time base: the logger&apos;s own clock; record times are its readings, without a time zone and without daylight saving changes</translation>
    </message>
    <message>
        <source>时钟偏差：未从记录存档读取审计记录，不知道</source>
        <translation>Clock drift: unknown, no audit trail was read from the archive</translation>
    </message>
    <message>
        <source>时钟偏差：本范围的审计记录中没有校时，不知道记录仪时钟与电脑时钟的偏差</source>
        <translation>Clock drift: the audit trail of this range holds no clock setting, so the drift of the logger&apos;s clock from the computer&apos;s is unknown</translation>
    </message>
    <message>
        <source>时钟偏差：本范围内校时 %1 次</source>
        <translation>Clock drift: the clock was set %1 times in this range</translation>
    </message>
    <message>
        <source>%1 校时前记录仪时钟%2电脑 %3 s</source>
        <translation>before the setting at %1 the logger&apos;s clock was %3 s %2 the computer&apos;s</translation>
    </message>
    <message>
        <source>快于</source>
        <translation>ahead of</translation>
    </message>
    <message>
        <source>慢于</source>
        <translation>behind</translation>
    </message>
    <message>
        <source> 校时前的读数未记录</source>
        <translation>: the reading before the setting was not recorded</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>：本报告不能说明这段时间的温度</source>
        <translation>: this report cannot tell the temperatures of this time</translation>
    </message>
    <message>
        <source>注意：记录覆盖率 %1，低于要求的 %2</source>
        <translation>Note: record coverage %1, below the required %2</translation>
    </message>
    <message>
        <source>本范围内没有该测点的记录</source>
        <translation>no records of this point in this range</translation>
    </message>
    <message>
        <source>未设限值，%1 条记录未与限值比较</source>
        <translation>no limits set; %1 records were not compared with limits</translation>
    </message>
    <message>
        <source>全部 %1 条记录均在限值内</source>
        <translation>all %1 records within the limits</translation>
    </message>
    <message>
        <source>有 %1 次超出限值（其中 %2 次达到报警延时），超限时长共 %3</source>
        <translation>%1 excursions beyond the limits (%2 of them reached the alarm delay), %3 outside the limits in all</translation>
    </message>
    <message>
        <source>记录数据分析报告</source>
        <translation>Recorded Data Analysis Report</translation>
    </message>
    <message>
        <source>时间范围：</source>
        <translation>Time range: </translation>
    </message>
    <message>
        <source> 至 </source>
        <translation> to </translation>
    </message>
    <message>
        <source>记录条数：%1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>记录间隔：</source>
        <translation>Record interval: </translation>
    </message>
    <message>
        <source>生成时间：</source>
        <translation>Generated: </translation>
    </message>
    <message>
        <source>温度单位：</source>
        <translation>Temperature unit: </translation>
    </message>
    <message>
        <source>&#x3000;平均动力学温度 (MKT) ΔH/R = </source>
        <translation>   mean kinetic temperature (MKT) ΔH/R = </translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>结论（各测点记录与其限值的比较）</source>
        <translation>Conclusion (each point&apos;s records against its limits)</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>统计</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>超限记录</source>
        <translation>Excursions</translation>
    </message>
    <message>
        <source>使用的限值</source>
        <translation>Limits used</translation>
    </message>
    <message>
        <source>记录间断（记录缺失超过两个记录间隔）</source>
        <translation>Gaps (records missing for more than two record intervals)</translation>
    </message>
    <message>
        <source>审计记录（本范围内对该记录仪的写入与存档操作）</source>
        <translation>Audit trail (writes to this logger and archive operations in this range)</translation>
    </message>
    <message>
        <source>传感器序列号（本范围内各测点的传感器）</source>
        <translation>Sensor serial numbers (the sensors of each point in this range)</translation>
    </message>
    <message>
        <source>传感器校准（各测点传感器的校准证书与到期日）</source>
        <translation>Sensor calibration (each point&apos;s sensor&apos;s certificate and due date)</translation>
    </message>
    <message>
        <source>数据链摘要</source>
        <translation>Data chain digest</translation>
    </message>
    <message>
        <source>审计记录、传感器序列号与数据链摘要</source>
        <translation>Audit trail, sensor serial numbers and data chain digest</translation>
    </message>
    <message>
        <source>本报告不是从记录存档生成的，不含审计记录、传感器序列号和数据链摘要。</source>
        <translation>This report was not made from the archive; it holds no audit trail, sensor serial numbers or data chain digest.</translation>
    </message>
    <message>
        <source>签字</source>
        <translation>Sign-off</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>记录数据分析报告 </source>
        <translation>Recorded Data Analysis Report </translation>
    </message>
    <message>
        <source> · 生成于 </source>
        <translation> · generated </translation>
    </message>
    <message>
        <source>编制本报告，并已与记录存档核对</source>
        <translation>prepared this report and checked it against the archive</translation>
    </message>
    <message>
        <source>审核本报告，同意其内容</source>
        <translation>reviewed this report and agrees with its content</translation>
    </message>
    <message>
        <source>站号 %1</source>
        <translation>station %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>未设</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>高于上限</source>
        <translation>above the high limit</translation>
    </message>
    <message>
        <source>低于下限</source>
        <translation>below the low limit</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>首条
末条</source>
        <translation>First
last</translation>
    </message>
    <message>
        <source>最小值
时间</source>
        <translation>Minimum
time</translation>
    </message>
    <message>
        <source>最大值
时间</source>
        <translation>Maximum
time</translation>
    </message>
    <message>
        <source>平均值
标准差</source>
        <translation>Mean
std. dev.</translation>
    </message>
    <message>
        <source>报警 /
超限</source>
        <translation>Alarms /
excursions</translation>
    </message>
    <message>
        <source>超限时长
最长</source>
        <translation>Time outside
longest</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>End</translation>
    </message>
    <message>
        <source>时长</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>极值</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>
（其后记录缺失）</source>
        <translation>
(records missing after it)</translation>
    </message>
    <message>
        <source>
（至范围末尾）</source>
        <translation>
(to the end of the range)</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否（短于延时）</source>
        <translation>no (shorter than the delay)</translation>
    </message>
    <message>
        <source>下限</source>
        <translation>Low limit</translation>
    </message>
    <message>
        <source>上限</source>
        <translation>High limit</translation>
    </message>
    <message>
        <source>报警延时</source>
        <translation>Alarm delay</translation>
    </message>
    <message>
        <source>最后一条记录</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>下一条记录</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>间断时长</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>姓名于 %1 导出报告时填写。本报告带电子签名（见上）：报告文件的 SHA-256 摘要记入存档，logger-tool report verify 文件 可查验本文件签名后是否被更改。</source>
        <translation>Names filled in when the report was exported at %1. This report carries electronic signatures (above): the SHA-256 digest of the report file is kept in the archive, and logger-tool report verify FILE tells whether this file was changed after it was signed.</translation>
    </message>
    <message>
        <source>姓名于 %1 导出报告时填写。本栏为纸面签字：签名与日期须在打印件上手写，本报告不含电子签名。</source>
        <translation>Names filled in when the report was exported at %1. This is a paper sign-off: signatures and dates are written by hand on the printout; this report carries no electronic signature.</translation>
    </message>
    <message>
        <source>编制人：</source>
        <translation>Prepared by: </translation>
    </message>
    <message>
        <source>审核人：</source>
        <translation>Reviewed by: </translation>
    </message>
    <message>
        <source>电子签名：%1（账户 %2）  时间：%3  含义：%4</source>
        <translation>Electronic signature: %1 (account %2)  Time: %3  Meaning: %4</translation>
    </message>
    <message>
        <source>签名：</source>
        <translation>Signature: </translation>
    </message>
    <message>
        <source>日期时间：</source>
        <translation>Date and time: </translation>
    </message>
    <message>
        <source>签字含义：</source>
        <translation>Meaning of the signature: </translation>
    </message>
    <message>
        <source>测点 %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>unconfirmed（范围前后没有读取核对）</source>
        <translation>unconfirmed (no reading checked it before or after the range)</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>用户@主机</source>
        <translation>User@host</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>原值（最后读取值）</source>
        <translation>Old value (last read)</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>
（读取于 </source>
        <translation>
(read at </translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>首次见到
最后见到</source>
        <translation>First seen
last seen</translation>
    </message>
    <message>
        <source>核对</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>已由读取核对</source>
        <translation>confirmed by a reading</translation>
    </message>
    <message>
        <source>只有写入，未读回</source>
        <translation>written only, not read back</translation>
    </message>
    <message>
        <source>范围内更换：%1 至 %2 之间</source>
        <translation>replaced in the range: between %1 and %2</translation>
    </message>
    <message>
        <source>（无传感器）</source>
        <translation>(no sensor)</translation>
    </message>
    <message>
        <source>记录存档：</source>
        <translation>Archive: </translation>
    </message>
    <message>
        <source>数据链第 %1 环，SHA-256 摘要：</source>
        <translation>Data chain link %1, SHA-256 digest:</translation>
    </message>
    <message>
        <source>该环覆盖本报告所依据的记录、审计记录和序列号记录，及其之前的每一环。日后核对：在存有该存档的电脑上运行以下命令（--digest 后写上面的摘要），它重新计算整条数据链，并比较第 %1 环的摘要：</source>
        <translation>This link covers the records, audit entries and serial number events this report rests on, and every link before it. To check later: run the following command on the computer that holds the archive (with the digest above after --digest); it recomputes the whole data chain and compares the digest of link %1:</translation>
    </message>
    <message>
        <source>logger-tool archive verify --link %1 --digest &lt;摘要&gt;</source>
        <translation>logger-tool archive verify --link %1 --digest &lt;digest&gt;</translation>
    </message>
    <message>
        <source>数据链完整，且第 %1 环的摘要仍为上值（命令以 0 结束），即表明这些内容自本报告生成以来未被改动。</source>
        <translation>When the data chain is whole and the digest of link %1 is still the one above (the command ends with 0), these contents were not changed since this report was made.</translation>
    </message>
    <message>
        <source>本范围的内容不在数据链中，没有可核对的摘要。</source>
        <translation>The contents of this range are not in the data chain; there is no digest to check.</translation>
    </message>
    <message>
        <source>本范围有 %1 条记录在数据链启用之前存入，不在上述摘要覆盖之内。</source>
        <translation>%1 records of this range were stored before the data chain began and are not covered by the digest above.</translation>
    </message>
    <message>
        <source>本范围内没有记录（no records in this range）</source>
        <translation>No records in this range</translation>
    </message>
    <message>
        <source>测点设置（标题、单位、限值、报警延时）及其审计记录</source>
        <translation>Point settings (caption, unit, limits, alarm delay) and their audit entries</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>审计记录</source>
        <translation>Audit entry</translation>
    </message>
    <message>
        <source>—（设置早于审计，不在数据链中）</source>
        <translation>— (set before changes were audited, not in the chain)</translation>
    </message>
    <message>
        <source>第 %1 条（数据链第 %2 环）</source>
        <translation>entry %1 (link %2 of the chain)</translation>
    </message>
</context>
</TS>
